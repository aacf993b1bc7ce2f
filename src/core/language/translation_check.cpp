/*
 * Compares a translated library with the English one and returns its faults as one-line messages.
 * CheckTranslation first checks the Translation language against the file's tag through
 * TagOfLanguageId. It then walks the two number-ordered maps in step, reporting numbers that only
 * one side has and, for shared numbers, an empty text or a different list of conversions from
 * ConversionsOf.
 */
#include "core/language/translation_check.h"

#include <cstdio>

#include "core/language/language_tags.h"
#include "textlib/text_format.h"

namespace tavu {
namespace {

std::string Joined(const std::vector<std::string>& conversions) {
  // "none" keeps a message readable when one side has no conversions: "conversions none, English
  // %d".
  if (conversions.empty()) return "none";
  std::string joined;
  for (const std::string& conversion : conversions) joined += (joined.empty() ? "" : " ") + conversion;
  return joined;
}

std::string Hex(std::uint16_t id) {
  char digits[8];
  // Four upper-case hex digits after "0x": 0x407 prints as "0x0407", and the 8-byte buffer holds
  // "0xFFFF" with its terminator.
  std::snprintf(digits, sizeof digits, "0x%04X", static_cast<unsigned>(id));
  return digits;
}

std::string LanguageFault(const std::optional<std::uint16_t>& language, std::string_view tag) {
  const std::string wanted = "its tag " + std::string(tag);
  if (!language) return "language: the version resource has no Translation entry; it needs one for " + wanted;
  const std::string_view named = TagOfLanguageId(*language);
  if (named.empty())
    return "language: " + Hex(*language) + " in the Translation entry is no language Tavu names";
  if (named != tag)
    return "language: " + Hex(*language) + " (" + std::string(named) +
           ") in the Translation entry does not match " + wanted;
  return {};
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::vector<std::string> CheckTranslation(const LibraryTexts& english, const LibraryTexts& translation,
                                          std::string_view tag) {
  std::vector<std::string> faults;
  if (!tag.empty()) {
    if (std::string fault = LanguageFault(translation.language, tag); !fault.empty()) faults.push_back(fault);
  }
  auto ours = english.texts.begin();
  auto theirs = translation.texts.begin();
  while (ours != english.texts.end() || theirs != translation.texts.end()) {
    // A merge over two ascending maps: the smaller key is the one the other side lacks. English
    // {1, 2} against a translation {2, 3} gives 1 missing, 2 compared and 3 not an English number.
    if (theirs == translation.texts.end() || (ours != english.texts.end() && ours->first < theirs->first)) {
      faults.push_back(std::to_string(ours->first) + ": missing (English " + Quoted(ours->second) + ")");
      ++ours;
      continue;
    }
    if (ours == english.texts.end() || theirs->first < ours->first) {
      faults.push_back(std::to_string(theirs->first) + ": not a number of the English library");
      ++theirs;
      continue;
    }
    const std::string number = std::to_string(ours->first);
    // An empty text is a fault only where English has words; both empty passes.
    if (theirs->second.empty() && !ours->second.empty())
      faults.push_back(number + ": empty (English " + Quoted(ours->second) + ")");
    const std::vector<std::string> wanted = ConversionsOf(ours->second);
    const std::vector<std::string> found = ConversionsOf(theirs->second);
    // The lists compare element by element, so "%s %d" against "%d %s" is a fault even though the
    // same conversions appear.
    if (found != wanted)
      faults.push_back(number + ": conversions " + Joined(found) + ", English " + Joined(wanted) + " (" +
                       Quoted(theirs->second) + ")");
    ++ours;
    ++theirs;
  }
  return faults;
}

}  // namespace tavu
