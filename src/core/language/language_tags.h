// Language tags of the text libraries: the tag in a library's file name (tavu-pt-BR.dll),
// the desktop's preferred languages, and the Windows language ID of a version resource.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavu {

// The English library carries no tag in its file name (tavu.dll); this is its tag.
inline constexpr std::string_view kEnglishTag = "en";

// A tag in the one form file names and the Language setting use: the language in lower
// case, a two-letter region in upper case, a four-letter script in title case ("pt-BR",
// "de", "zh-Hant-TW"); '_' reads as '-', and an encoding or modifier after '.' or '@'
// ("de_DE.UTF-8@euro") is left out. Empty when the text is no tag, so that nothing but
// letters, digits and hyphens ever reaches a file name.
std::string NormalTag(std::string_view text);

// The language of a tag without its region or script: "pt-BR" -> "pt".
std::string_view BaseLanguage(std::string_view tag);

// The file of a program's library for a tag: "tavu" and "de" give "tavu-de.dll"; English
// (or an empty tag) gives "tavu.dll".
std::string LibraryFileName(std::string_view programBase, std::string_view tag);

// The tag a file name gives a library of the program: "tavu-pt-BR.dll" -> "pt-BR".
// nullopt for the English library, for another program's files, and for a tag not written
// in its normal form (so that a setting always names the file it finds).
std::optional<std::string> LibraryTag(std::string_view programBase, std::string_view fileName);

// The tag of a Windows language ID of the About window's table ("de" for 0x0407, "pt-BR"
// for 0x0416, "en-GB" for 0x0809); empty for an ID outside it.
std::string_view TagOfLanguageId(std::uint16_t languageId);

}  // namespace tavu
