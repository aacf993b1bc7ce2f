// The odds of a dice list line: what it can roll, and the damage that gets through.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/damage_rules.h"

namespace tavu {

class TextSource;

// One total a line can roll and its chance.
struct LineTotal {
  std::int32_t total = 0;
  double chance = 0;
};

// Every total of the line with its chance; nothing for a line that rolls no dice
// (malformed, not dice, or asking for too many).
std::vector<LineTotal> LineTotals(std::string_view line);

struct ExpressionOdds {
  std::int32_t lowest = 0;
  std::int32_t highest = 0;
  double mean = 0;
};

// Damage of the line against the window's other inputs (the rolled number is ignored).
// A roll that DR stops counts as no damage.
struct DamageOdds {
  double meanDamage = 0;
  double anyThrough = 0;
  std::int64_t highest = 0;
};

std::optional<ExpressionOdds> OddsOfExpression(std::string_view line);
std::optional<DamageOdds> OddsOfDamage(std::string_view line, const DamageInput& input);
std::string ExpressionOddsText(const TextSource& texts, const ExpressionOdds& odds);
std::string DamageOddsText(const TextSource& texts, const DamageOdds& odds);

}  // namespace tavu
