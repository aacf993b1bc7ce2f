// A weapon's damage text turned into a dice line and a damage type.
#include "core/characters/weapon_damage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "core/engine/dice_expression.h"

namespace tavu::characters {

namespace {

struct TypeWord {
  std::string_view word;
  DamageType type;
  bool nearest;  // the window has not this type: the nearest it has stands in
};

// The damage window's types by the abbreviations character sheets write. Small and huge
// piercing have no type of their own there.
constexpr std::array<TypeWord, 7> kTypeWords = {{
    {"cr", DamageType::Crushing, false},
    {"cut", DamageType::Cutting, false},
    {"imp", DamageType::Impaling, false},
    {"pi-", DamageType::Piercing, true},
    {"pi", DamageType::Piercing, false},
    {"pi+", DamageType::LargePiercing, false},
    {"pi++", DamageType::LargePiercing, true},
}};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsMultiplier(std::string_view text) {
  return text.starts_with('x') || text.starts_with('X') || text.starts_with('*') ||
         text.starts_with("\u00d7");
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Reads a run of digits as a number of at most `limit`; false when there is none or it is larger.
bool ReadNumber(std::string_view& text, std::int64_t limit, std::int64_t& number) {
  const auto end = std::find_if_not(text.begin(), text.end(), IsDigit);
  const auto digits = static_cast<std::size_t>(end - text.begin());
  if (digits == 0 || digits > 10) return false;
  std::from_chars(text.data(), text.data() + digits, number);
  text.remove_prefix(digits);
  return number <= limit;
}

// "NdS" or "Nd" with N from 1 to the dice list's largest count and S a signed adder, at
// the start of the text; the dice line written the dice list's way, or empty.
std::string TakeDiceLine(std::string_view& text) {
  std::string_view rest = text;
  std::int64_t count = 0;
  if (!ReadNumber(rest, kMaxDiceCount, count) || count < 1) return {};
  if (rest.empty() || (rest.front() != 'd' && rest.front() != 'D')) return {};
  rest.remove_prefix(1);
  std::string line = std::to_string(count) + "d";
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    const char sign = rest.front();
    std::string_view adderText = rest.substr(1);
    std::int64_t adder = 0;
    if (ReadNumber(adderText, INT32_MAX, adder)) {
      if (adder != 0) line += sign + std::to_string(adder);
      rest = adderText;
    }
  }
  // A digit or letter running on ("1d6", "2dk") means this was no dice line; a space, an
  // armour divisor or a multiplier ("3dx2", "3d×2") ends one.
  if (!rest.empty() && !IsSpace(rest.front()) && !rest.starts_with('(') && !IsMultiplier(rest)) return {};
  text = rest;
  return line;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

const TypeWord* TypeOfWord(std::string_view word) {
  const std::string lower = Lower(word);
  for (const TypeWord& entry : kTypeWords) {
    if (lower == entry.word) return &entry;
  }
  return nullptr;
}

// An armour divisor: a parenthesised number such as "(2)" or "(0.5)".
bool HasArmourDivisor(std::string_view text) {
  for (std::size_t open = text.find('('); open != std::string_view::npos; open = text.find('(', open + 1)) {
    const std::size_t close = text.find(')', open);
    if (close == std::string_view::npos) return false;
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    if (!inside.empty() && std::ranges::all_of(inside, [](char c) { return IsDigit(c) || c == '.'; }) &&
        IsDigit(inside.front())) {
      return true;
    }
  }
  return false;
}

}  // namespace

WeaponDamage MapWeaponDamage(std::string_view text) {
  WeaponDamage damage;
  std::string_view rest = Trimmed(text);
  damage.diceLine = TakeDiceLine(rest);
  rest = Trimmed(rest);
  if (damage.diceLine.empty()) {
    damage.reason = LeftOutReason::NoDice;
    damage.leftOut = std::string(rest);
    return damage;
  }
  if (rest.empty()) return damage;
  const std::size_t wordEnd =
      std::min(rest.size(), static_cast<std::size_t>(std::ranges::find_if(rest, IsSpace) - rest.begin()));
  const std::string_view word = rest.substr(0, wordEnd);
  const TypeWord* type = TypeOfWord(word);
  const bool extra = !Trimmed(rest.substr(wordEnd)).empty();
  if (type != nullptr && !extra) {
    damage.type = type->type;
    if (type->nearest) damage.approximated = std::string(word);
    return damage;
  }
  if (HasArmourDivisor(rest)) {
    damage.reason = LeftOutReason::ArmourDivisor;
  } else if (type == nullptr && !IsMultiplier(rest)) {
    damage.reason = LeftOutReason::UnknownType;
  } else {
    damage.reason = LeftOutReason::ExtraText;
  }
  damage.leftOut = std::string(rest);
  return damage;
}

}  // namespace tavu::characters
