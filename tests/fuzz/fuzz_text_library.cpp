// Fuzzes the text library reader: any bytes as a library, then every lookup.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "textlib/text_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto library = tavu::TextLibrary::FromBytes(std::vector<std::uint8_t>(data, data + size));
  std::size_t total = 0;
  for (int n = -2; n < 80; ++n) total += library->Text(n).size();
  for (int n : {10000, 11408, 16009, 65535, 1048559, 1048560, 0x7FFFFFFF}) total += library->Text(n).size();
  total += library->Version().fileVersion.size() + library->Version().languageId;
  return total == static_cast<std::size_t>(-1) ? 1 : 0;
}
