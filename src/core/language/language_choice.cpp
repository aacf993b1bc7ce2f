/*
 * Builds the ordered list of text-library tags to try: the setting's tag first, then the first
 * desktop language an installed library serves, then English. Both inputs pass through NormalTag,
 * and AddOnce keeps the list free of repeats, so a desktop choice equal to the setting is tried
 * only once.
 */
#include "core/language/language_choice.h"

#include <algorithm>

#include "core/language/language_tags.h"

namespace tavu {
namespace {

// English passes even when it is absent from `installed`.
bool Installed(std::string_view tag, std::span<const std::string> installed) {
  return tag == kEnglishTag || std::find(installed.begin(), installed.end(), tag) != installed.end();
}

void AddOnce(std::vector<std::string>& tags, const std::string& tag) {
  if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
}

}  // namespace

std::optional<std::string> DesktopLanguage(std::span<const std::string> desktopLanguages,
                                           std::span<const std::string> installed) {
  for (const std::string& written : desktopLanguages) {
    const std::string tag = NormalTag(written);
    if (tag.empty()) continue;
    if (Installed(tag, installed)) return tag;
    // Only after the full tag misses is its base tried, so "pt-BR" falls back to "pt" before the
    // next desktop language is looked at.
    const std::string base(BaseLanguage(tag));
    if (Installed(base, installed)) return base;
  }
  return std::nullopt;
}

std::vector<std::string> LanguagesToTry(std::string_view setting,
                                        std::span<const std::string> desktopLanguages,
                                        std::span<const std::string> installed) {
  std::vector<std::string> tags;
  const std::string named = NormalTag(setting);
  // An English setting returns at once, so no desktop language is ever added around it.
  if (named == kEnglishTag) return {named};
  if (!named.empty()) tags.push_back(named);
  if (const std::optional<std::string> desktop = DesktopLanguage(desktopLanguages, installed))
    AddOnce(tags, *desktop);
  AddOnce(tags, std::string(kEnglishTag));
  return tags;
}

}  // namespace tavu
