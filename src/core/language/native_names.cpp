/*
 * Looks a tag up in a small table of native names, first the whole tag and then its base language,
 * so "pt-BR" gets its own entry while "pt-PT" falls back to the entry for "pt".
 */
#include "core/language/native_names.h"

#include <array>
#include <utility>

#include "core/language/language_tags.h"

namespace tavu {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kNativeNames = {{
    {"de", "Deutsch"},
    {"en", "English"},
    {"pt", "Portugu\u00eas"},
    {"pt-BR", "Portugu\u00eas (Brasil)"},
}};

std::string_view Lookup(std::string_view tag) {
  for (const auto& [key, name] : kNativeNames)
    if (key == tag) return name;
  return {};
}

}  // namespace

std::string_view NativeLanguageName(std::string_view tag) {
  const std::string_view whole = Lookup(tag);
  return whole.empty() ? Lookup(BaseLanguage(tag)) : whole;
}

}  // namespace tavu
