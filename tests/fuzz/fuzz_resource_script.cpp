// Fuzzes the translator's check: any bytes as a resource script, read and checked
// against itself and against the fixture's German texts' shape.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/language/resource_script.h"
#include "core/language/translation_check.h"
#include "textlib/text_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  const tavu::ResourceScript script = tavu::ReadResourceScript(source);
  const tavu::LibraryTexts texts{script.texts, script.translation};
  tavu::LibraryTexts english;
  english.texts = {{10002, "Failure (%+d)"}, {10300, "The line \"%s\" cannot be read."}, {11408, "Check"}};
  std::size_t total = tavu::CheckTranslation(english, texts, "de").size();
  total += tavu::CheckTranslation(texts, english, "pt-BR").size();
  total += tavu::ConversionsOf(source).size();
  return total == static_cast<std::size_t>(-1) ? 1 : 0;
}
