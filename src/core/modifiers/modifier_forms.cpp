/*
 * Writes and reads modifier lists as tab-separated text, one modifier per line holding a kind
 * word, a span word, a value and a name. WriteModifierForm emits only modifiers that pass
 * IsValidModifier. ReadModifierForm refuses the whole text above kModifierFormBytes. Otherwise it
 * splits the text into lines, drops a trailing carriage return, skips empty lines and hands each
 * other line to ModifierOf. ModifierOf cuts the line into fields with TakeField and checks each
 * word. A parsed line is kept only while the list is below kModifierListMaximum, and every other
 * non-empty line adds one to the refused count.
 */
#include "core/modifiers/modifier_forms.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace tavu {
namespace {

// Indexed by the numeric value of ModifierKind: KindOf turns an index into a kind and
// WriteModifierForm turns a kind into an index, so this order must match the enum's.
constexpr std::array<std::string_view, kModifierKindCount> kKindWords = {
    "success", "contest-left", "contest-right", "attack", "defence", "reaction"};
constexpr std::string_view kOnceWord = "once";
constexpr std::string_view kLastingWord = "lasting";
constexpr char kField = '\t';

std::optional<ModifierKind> KindOf(std::string_view word) {
  for (std::size_t i = 0; i < kKindWords.size(); ++i)
    if (kKindWords[i] == word) return static_cast<ModifierKind>(i);
  return std::nullopt;
}

std::optional<ModifierSpan> SpanOf(std::string_view word) {
  if (word == kOnceWord) return ModifierSpan::Once;
  if (word == kLastingWord) return ModifierSpan::Lasting;
  return std::nullopt;
}

// The value must be the whole word: "12" and "+12" give 12 and "-2" gives -2, while "12a", an
// empty word or a number outside int gives nothing.
std::optional<int> ValueOf(std::string_view word) {
  if (word.starts_with('+')) word.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || word.empty()) return std::nullopt;
  return value;
}

// The first field of `line`, which loses it and its separator.
std::string_view TakeField(std::string_view& line) {
  // With no tab left, the whole rest is the field and `line` becomes empty, so any later call
  // returns an empty field.
  const std::size_t end = line.find(kField);
  const std::string_view field = line.substr(0, end);
  line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
  return field;
}

std::optional<Modifier> ModifierOf(std::string_view line) {
  // Exactly three tabs means exactly four fields and no tab inside the name. For example,
  // "attack\tonce\t+1\tAim" gives Attack, Once, 1 and "Aim".
  if (std::count(line.begin(), line.end(), kField) != 3) return std::nullopt;
  const auto kind = KindOf(TakeField(line));
  const auto span = SpanOf(TakeField(line));
  const auto value = ValueOf(TakeField(line));
  if (!kind || !span || !value) return std::nullopt;
  // After three fields are taken, what remains of the line is the name, taken whole.
  Modifier modifier{std::string(line), *value, *kind, *span};
  if (!IsValidModifier(modifier)) return std::nullopt;
  return modifier;
}

}  // namespace

std::string WriteModifierForm(const std::vector<Modifier>& modifiers) {
  std::string form;
  for (const Modifier& modifier : modifiers) {
    // Invalid modifiers are skipped without a count, so nothing written here comes back as a
    // refused line.
    if (!IsValidModifier(modifier)) continue;
    form += kKindWords[static_cast<std::size_t>(modifier.kind)];
    form += kField;
    form += modifier.span == ModifierSpan::Once ? kOnceWord : kLastingWord;
    form += kField;
    // to_string writes negatives with a hyphen and positives without a sign; ValueOf accepts both.
    form += std::to_string(modifier.value);
    form += kField;
    form += modifier.name;
    form += '\n';
  }
  return form;
}

ReadModifiers ReadModifierForm(std::string_view form) {
  ReadModifiers read;
  // The size is checked before any parsing, so an oversized text yields an empty list, zero
  // refused and tooLarge set.
  if (form.size() > kModifierFormBytes) {
    read.tooLarge = true;
    return read;
  }
  while (!form.empty()) {
    const std::size_t end = form.find('\n');
    std::string_view line = form.substr(0, end);
    form = end == std::string_view::npos ? std::string_view() : form.substr(end + 1);
    // Accepts both LF and CRLF line ends.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    const auto modifier = ModifierOf(line);
    // A valid line beyond the list's bound is counted as refused, the same as a malformed one.
    if (modifier && read.modifiers.size() < kModifierListMaximum)
      read.modifiers.push_back(*modifier);
    else
      ++read.refused;
  }
  return read;
}

}  // namespace tavu
