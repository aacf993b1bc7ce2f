// Fuzzes template filling: any bytes as a template, with mismatched arguments too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "textlib/text_format.h"

// Fills the input as a template with no arguments, then with the smallest integer, a non-ASCII
// string and a negative number, and then with the template itself and the largest integer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view pattern(reinterpret_cast<const char*>(data), size);
  std::size_t total = tavu::FormatText(pattern, {}).size();
  total +=
      tavu::FormatText(pattern, {std::int64_t{INT64_MIN}, std::string("\xC3\xA9t\xC3\xA9"), std::int64_t{-7}})
          .size();
  total += tavu::FormatText(pattern, {std::string(pattern), std::int64_t{INT64_MAX}}).size();
  return total == static_cast<std::size_t>(-1) ? 1 : 0;
}
