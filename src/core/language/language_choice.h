// Which text library a run reads: the Language setting's, else the desktop's first
// language that has one, else English. Plain values in, so it is tested with lists of tags.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavu {

// The first of the desktop's preferred languages (best first, as the desktop writes them:
// "pt_BR", "de-DE") that an installed library serves: each language matched in full, then
// by its base language (pt-BR, then pt; de-DE, then de). English always counts as
// installed, so a desktop that prefers English before German gets English. `installed`
// holds the tags of the other libraries found; nullopt when no language matches.
std::optional<std::string> DesktopLanguage(std::span<const std::string> desktopLanguages,
                                           std::span<const std::string> installed);

// The libraries to try, best first and each once: the one the setting names (a tag;
// empty or no tag names none), the desktop's choice, and English last; English alone
// when the setting names it. The setting's
// library need not be installed: trying it is how a missing one is found and told.
std::vector<std::string> LanguagesToTry(std::string_view setting,
                                        std::span<const std::string> desktopLanguages,
                                        std::span<const std::string> installed);

}  // namespace tavu
