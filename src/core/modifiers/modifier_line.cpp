/*
 * Builds the display texts for modifiers from numbered texts of a TextSource, each filled by
 * FormatText. ModifierListText folds the items into one string through the join text.
 * ModifierLineText and InputsWithModifiers wrap that list with the base, summed and judged numbers
 * of an EffectiveValue. Reaction numbers are written with a sign; every other kind's are written
 * plain.
 */
#include "core/modifiers/modifier_line.h"

#include <cstdlib>

#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"

namespace tavu {
namespace {

std::string Fill(const TextSource& texts, int number, std::initializer_list<FormatArg> args) {
  return FormatText(texts.Text(number), args);
}

// Defence and Reaction have their own base texts; the four other kinds, and any value outside the
// listed ones, share the skill text.
int BaseText(ModifierKind kind) {
  switch (kind) {
    case ModifierKind::Defence:
      return text::kModifierLineDefence;
    case ModifierKind::Reaction:
      return text::kModifierLineReaction;
    case ModifierKind::Success:
    case ModifierKind::ContestLeft:
    case ModifierKind::ContestRight:
    case ModifierKind::Attack:
      break;
  }
  return text::kModifierLineSkill;
}

// Reaction numbers go through SignedText ("+1", "−2"); the numbers of every other kind are plain
// decimal ("12").
std::string BaseNumber(ModifierKind kind, int value) {
  return kind == ModifierKind::Reaction ? SignedText(value) : std::to_string(value);
}

}  // namespace

std::string SignedText(int value) {
  // Zero carries no sign.
  if (value == 0) return "0";
  // U+2212, the minus sign, reads better than a hyphen beside a name.
  return (value > 0 ? "+" : "\u2212") + std::to_string(std::abs(value));
}

std::string ModifierListText(const TextSource& texts, const std::vector<Modifier>& modifiers) {
  std::string list;
  for (const Modifier& modifier : modifiers) {
    const std::string item = Fill(texts, text::kModifierItem, {SignedText(modifier.value), modifier.name});
    // The first item stands alone and each later one is joined onto the list so far: items a, b, c
    // give join(join(a, b), c). An empty vector gives an empty string.
    list = list.empty() ? item : Fill(texts, text::kModifierJoin, {list, item});
  }
  return list;
}

std::string ModifierLineText(const TextSource& texts, ModifierKind kind,
                             const std::vector<Modifier>& modifiers, const EffectiveValue& effective) {
  const std::string base = Fill(texts, BaseText(kind), {BaseNumber(kind, effective.base)});
  // The base is joined with the list even when the list is empty.
  const std::string start = Fill(texts, text::kModifierJoin, {base, ModifierListText(texts, modifiers)});
  // A clamped value also shows the unclamped sum beside the value used.
  if (effective.clamped)
    return Fill(texts, text::kModifierLineHeld,
                {start, BaseNumber(kind, effective.value), BaseNumber(kind, effective.sum)});
  return Fill(texts, text::kModifierLineEnd, {start, BaseNumber(kind, effective.value)});
}

std::string InputsWithModifiers(const TextSource& texts, const std::string& inputs,
                                const std::vector<Modifier>& modifiers, const EffectiveValue& effective) {
  if (modifiers.empty()) return inputs;
  // Here the judged value is written with to_string, signless, whatever the kind.
  return Fill(texts, text::kModifierInputs,
              {inputs, ModifierListText(texts, modifiers), std::to_string(effective.value)});
}

// Kind texts are numbered consecutively from kModifierKindBase in the enum's order.
int KindText(ModifierKind kind) { return text::kModifierKindBase + static_cast<int>(kind); }
int SpanText(ModifierSpan span) {
  return span == ModifierSpan::Once ? text::kModifierOnce : text::kModifierLasting;
}

}  // namespace tavu
