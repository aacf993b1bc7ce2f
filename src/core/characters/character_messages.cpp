// The texts that tell the user what became of a character file.
#include "core/characters/character_messages.h"

#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"

namespace tavu::characters {

namespace {

// A binary megabyte: 1,048,576 bytes.
constexpr std::int64_t kBytesPerMegabyte = std::int64_t{1024} * 1024;

std::int64_t MegabytesRoundedUp(std::int64_t bytes) {
  // Ceiling division: 1 byte gives 1, 1,048,576 gives 1 and 1,048,577 gives 2. A file one byte
  // over the 16 MB limit is therefore reported as 17, not 16.
  return (bytes + kBytesPerMegabyte - 1) / kBytesPerMegabyte;
}

// A note on a count of entries left out, on a line of its own: the one text for a single
// entry, the other for several.
void AddCountNote(std::string& notes, const TextSource& texts, int count, int oneText, int manyText,
                  const std::string& name) {
  // A count of zero or less adds nothing. Each note after the first starts on a new line.
  if (count <= 0) return;
  if (!notes.empty()) notes += '\n';
  // The single-entry text takes only the name. The other takes the count, then the name.
  notes += count == 1 ? FormatText(texts.Text(oneText), {name})
                      : FormatText(texts.Text(manyText), {std::int64_t{count}, name});
}

}  // namespace

std::string ProblemMessage(const TextSource& texts, const LoadResult& result, std::string_view fileName) {
  if (result.problem == Problem::None) return {};
  // Text ids follow the enum order, offset by one so that Missing maps to kCharacterProblemBase
  // itself. Reordering Problem shifts which text each problem gets.
  const std::string templateText =
      texts.Text(text::kCharacterProblemBase + static_cast<int>(result.problem) - 1);
  const std::string name(fileName);
  switch (result.problem) {
    case Problem::TooLarge:
      return FormatText(templateText,
                        {name, MegabytesRoundedUp(result.number),
                         static_cast<std::int64_t>(kMaxCharacterFileBytes) / kBytesPerMegabyte});
    case Problem::Damaged:
      return FormatText(templateText, {name, result.number});
    case Problem::TooManyValues:
      // This shows the bound itself, not the byte offset held in result.number.
      return FormatText(templateText, {name, static_cast<std::int64_t>(kMaxJsonValues)});
    default:
      // Only the name is shown here, so OldVersion's version number does not appear.
      return FormatText(templateText, {name});
  }
}

std::string ReadingNotes(const TextSource& texts, const Character& character, std::string_view fileName) {
  const std::string name(fileName);
  std::string notes;
  // The newer-version note comes first, then the left-out note, then the out-of-range note.
  if (character.newerVersion) {
    notes = FormatText(texts.Text(text::kCharacterNewerVersion), {name, std::int64_t{character.version}});
  }
  AddCountNote(notes, texts, character.leftOut, text::kCharacterLeftOutOne, text::kCharacterLeftOutMany,
               name);
  AddCountNote(notes, texts, character.unusable, text::kCharacterOutOfRangeOne,
               text::kCharacterOutOfRangeMany, name);
  return notes;
}

std::string DamageLeftOutMessage(const TextSource& texts, const WeaponDamage& damage) {
  if (damage.reason == LeftOutReason::Nothing) return {};
  // The same scheme as ProblemMessage: ids are offset by one against LeftOutReason. NoDice has no
  // dice line, so it shows only the left-out text.
  const std::string templateText = texts.Text(text::kDamageLeftOutBase + static_cast<int>(damage.reason) - 1);
  if (damage.reason == LeftOutReason::NoDice) return FormatText(templateText, {damage.leftOut});
  return FormatText(templateText, {damage.diceLine, damage.leftOut});
}

std::string DamageApproximatedMessage(const TextSource& texts, const WeaponDamage& damage) {
  // Both the word written and the type are needed. Type text ids have no minus-one offset.
  if (damage.approximated.empty() || !damage.type) return {};
  return FormatText(
      texts.Text(text::kDamageTypeApproximated),
      {damage.approximated, texts.Text(text::kDamageTypeBase + static_cast<int>(*damage.type))});
}

}  // namespace tavu::characters
