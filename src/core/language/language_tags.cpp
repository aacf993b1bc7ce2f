/*
 * Normalises language tags and maps them to and from library file names and Windows language IDs.
 * NormalTag is the gate for all of them: LibraryTag accepts only a name whose tag is already in
 * normal form, and LibraryFileName is its inverse for normal tags, with English mapping to the
 * bare program name. BaseLanguage cuts at the first '-', so it expects a normalised tag, not one
 * with '_'.
 */
#include "core/language/language_tags.h"

#include <array>
#include <utility>
#include <vector>

namespace tavu {
namespace {

// A tag is at most a language, a script, a region and a few variants: anything longer
// is not one.
constexpr std::size_t kMaxTagLength = 35;
// Applies to every subtag, the language included: "zh-Hant-TW" has parts of 2, 4 and 2 characters.
constexpr std::size_t kMaxSubtagLength = 8;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool AllLetters(std::string_view part) {
  for (const char c : part)
    if (!IsLetter(c)) return false;
  return true;
}

// One subtag after the language in its normal case: region upper, script title, others lower.
std::string NormalSubtag(std::string_view part) {
  std::string normal;
  for (const char c : part) normal += Lower(c);
  // Case follows the part's shape: two letters read as a region ("br" -> "BR"), four as a script
  // ("hant" -> "Hant"), and anything else, such as the digits "419", stays lower.
  if (part.size() == 2 && AllLetters(part)) {
    for (char& c : normal) c = Upper(c);
  } else if (part.size() == 4 && AllLetters(part)) {
    normal[0] = Upper(normal[0]);
  }
  return normal;
}

// The Windows language IDs the About window names, with their tags.
constexpr std::array<std::pair<std::uint16_t, std::string_view>, 45> kLanguageIdTags = {{
    {0x0401, "ar"},    {0x0402, "bg"},    {0x0403, "ca"},    {0x0404, "zh-TW"}, {0x0405, "cs"},
    {0x0406, "da"},    {0x0407, "de"},    {0x0408, "el"},    {0x0409, "en-US"}, {0x040A, "es"},
    {0x040B, "fi"},    {0x040C, "fr"},    {0x040D, "he"},    {0x040E, "hu"},    {0x040F, "is"},
    {0x0410, "it"},    {0x0411, "ja"},    {0x0412, "ko"},    {0x0413, "nl"},    {0x0414, "nb"},
    {0x0415, "pl"},    {0x0416, "pt-BR"}, {0x0417, "rm"},    {0x0418, "ro"},    {0x0419, "ru"},
    {0x041A, "hr"},    {0x041B, "sk"},    {0x041C, "sq"},    {0x041D, "sv"},    {0x041E, "th"},
    {0x041F, "tr"},    {0x0420, "ur"},    {0x0421, "id"},    {0x0804, "zh-CN"}, {0x0807, "de-CH"},
    {0x0809, "en-GB"}, {0x080A, "es-MX"}, {0x080C, "fr-BE"}, {0x0810, "it-CH"}, {0x0813, "nl-BE"},
    {0x0814, "nn"},    {0x0816, "pt-PT"}, {0x081A, "sr"},    {0x0C0C, "fr-CA"}, {0x100C, "fr-CH"},
}};

}  // namespace

std::string NormalTag(std::string_view text) {
  // Everything from the first '.' or '@' is cut before any check, so "de_DE.UTF-8@euro" is read as
  // "de_DE".
  const std::size_t end = text.find_first_of(".@");
  if (end != std::string_view::npos) text = text.substr(0, end);
  if (text.empty() || text.size() > kMaxTagLength) return {};
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // The loop runs one past the end so the last part is pushed too: "pt_BR" yields "pt" and "BR",
  // and a trailing '-' yields an empty last part.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '-' && text[i] != '_') continue;
    parts.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  // The loop always pushes at least one part, so front() is never called on an empty vector.
  const std::string_view language = parts.front();
  if (language.size() < 2 || language.size() > kMaxSubtagLength || !AllLetters(language)) return {};
  std::string tag;
  for (const char c : language) tag += Lower(c);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string_view part = parts[i];
    // An empty part from a doubled or trailing separator ("pt--BR", "de-") makes the whole text no
    // tag.
    if (part.empty() || part.size() > kMaxSubtagLength) return {};
    for (const char c : part)
      if (!IsLetter(c) && !IsDigit(c)) return {};
    tag += '-';
    tag += NormalSubtag(part);
  }
  return tag;
}

std::string_view BaseLanguage(std::string_view tag) { return tag.substr(0, tag.find('-')); }

std::string LibraryFileName(std::string_view programBase, std::string_view tag) {
  std::string name(programBase);
  if (!tag.empty() && tag != kEnglishTag) {
    name += '-';
    name += tag;
  }
  return name + ".dll";
}

std::optional<std::string> LibraryTag(std::string_view programBase, std::string_view fileName) {
  constexpr std::string_view kExtension = ".dll";
  // At least one tag character must lie between "base-" and ".dll": with base "tavu", both
  // "tavu.dll" (8 bytes) and "tavu-.dll" (9) fail against the bound of 9.
  if (fileName.size() <= programBase.size() + 1 + kExtension.size()) return std::nullopt;
  if (fileName.substr(0, programBase.size()) != programBase || fileName[programBase.size()] != '-' ||
      fileName.substr(fileName.size() - kExtension.size()) != kExtension)
    return std::nullopt;
  const std::string_view written =
      fileName.substr(programBase.size() + 1, fileName.size() - programBase.size() - 1 - kExtension.size());
  const std::string tag = NormalTag(written);
  // Comparing with the written text refuses "tavu-pt_br.dll", whose normal form "pt-BR" differs,
  // as well as an explicit "tavu-en.dll".
  if (tag.empty() || tag != written || tag == kEnglishTag) return std::nullopt;
  return tag;
}

// A linear search of the table: the first matching ID wins, and an unknown ID gives an empty view.
std::string_view TagOfLanguageId(std::uint16_t languageId) {
  for (const auto& [id, tag] : kLanguageIdTags)
    if (id == languageId) return tag;
  return {};
}

}  // namespace tavu
