#include "core/language/number_format.h"

#include <array>

#include "core/language/language_tags.h"
#include "textlib/text_source.h"

namespace tavu {
namespace {

struct LanguageNumbers {
  std::string_view language;
  NumberFormat format;
};

// German sets the percent sign apart by a no-break space, so the two never part at a
// line's end; Portuguese writes it close.
constexpr std::array<LanguageNumbers, 3> kNumberFormats = {{
    {"en", {".", ""}},
    {"de", {",", "\u00a0"}},
    {"pt", {",", ""}},
}};

}  // namespace

NumberFormat NumberFormatOf(std::string_view tag) {
  const std::string_view language = BaseLanguage(tag);
  for (const LanguageNumbers& entry : kNumberFormats)
    if (entry.language == language) return entry.format;
  return {};
}

NumberFormat NumberFormatOf(const TextSource& texts) {
  return NumberFormatOf(TagOfLanguageId(texts.LanguageId()));
}

}  // namespace tavu
