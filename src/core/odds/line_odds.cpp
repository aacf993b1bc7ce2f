/*
 * Turns a dice-list line into every total it can roll, with exact chances. ReadExpression parses
 * the line, SumChancesOfDice gives the chance of each dice sum, and ExpressionTotal maps each sum
 * to the line's total. OddsOfExpression and OddsOfDamage fold those totals into a range, a mean
 * and damage figures, and the text functions format them through the text library.
 */
#include "core/odds/line_odds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/engine/dice_expression.h"
#include "core/odds/dice_sums.h"
#include "core/odds/percent_text.h"
#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"

namespace tavu {
namespace {

// Chances of one side of a split of the totals. A side with no total is impossible and a
// side with every total certain, exactly; a side whose chance is too small for a double
// still shows as possible, and its other side as less than certain.
struct Split {
  double chance = 0;
  int totals = 0;
};

// If one side has totals but its chance underflows to 0, the clamp lifts the share to denorm_min,
// and PercentText shows "<0.1%". If the other side is tiny, a share that rounds to 1 is lowered to
// just below 1, which PercentText shows as ">99.9%".
double ShareOf(const Split& side, const Split& other) {
  if (side.totals == 0) return 0;
  if (other.totals == 0) return 1;
  const double share = side.chance / (side.chance + other.chance);
  return std::clamp(share, std::numeric_limits<double>::denorm_min(), std::nextafter(1.0, 0.0));
}

}  // namespace

std::vector<LineTotal> LineTotals(std::string_view line) {
  std::vector<LineTotal> totals;
  const ExpressionReading reading = ReadExpression(line);
  // Any status other than Rolled gives an empty vector, which both odds functions read as no odds.
  if (reading.status != ExpressionStatus::Rolled) return totals;
  const DiceSumChances sums = SumChancesOfDice(reading.count);
  totals.reserve(sums.chance.size());
  for (std::size_t i = 0; i < sums.chance.size(); ++i) {
    // Index i is the sum lowest + i; with three dice, index 0 is the sum 3.
    const std::int64_t sum = sums.lowest + static_cast<std::int64_t>(i);
    totals.push_back({ExpressionTotal(reading, sum), sums.chance[i]});
  }
  return totals;
}

std::optional<ExpressionOdds> OddsOfExpression(std::string_view line) {
  const std::vector<LineTotal> totals = LineTotals(line);
  if (totals.empty()) return std::nullopt;
  // Range starts from the first total, so no sentinel is needed. The mean is a chance-weighted
  // sum, and SumChancesOfDice has already normalised the chances to add up to 1.
  ExpressionOdds odds{totals.front().total, totals.front().total, 0};
  for (const LineTotal& total : totals) {
    odds.lowest = std::min(odds.lowest, total.total);
    odds.highest = std::max(odds.highest, total.total);
    odds.mean += total.chance * total.total;
  }
  return odds;
}

std::optional<DamageOdds> OddsOfDamage(std::string_view line, const DamageInput& input) {
  const std::vector<LineTotal> totals = LineTotals(line);
  if (totals.empty()) return std::nullopt;
  DamageOdds odds;
  Split through, stopped;
  // Works on a copy, so only `rolled` changes from total to total and the caller's rolled value
  // plays no part.
  DamageInput roll = input;
  for (const LineTotal& total : totals) {
    roll.rolled = total.total;
    // Negative damage counts as 0, so a stopped roll adds nothing to the mean and falls on the
    // stopped side.
    const std::int64_t damage = std::max<std::int64_t>(0, CalculateDamageFigures(roll).damage);
    odds.meanDamage += total.chance * static_cast<double>(damage);
    Split& side = damage > 0 ? through : stopped;
    side.chance += total.chance;
    ++side.totals;
    // highest starts at 0 and stays 0 when no total gets through.
    odds.highest = std::max(odds.highest, damage);
  }
  odds.anyThrough = ShareOf(through, stopped);
  return odds;
}

std::string ExpressionOddsText(const TextSource& texts, const ExpressionOdds& odds) {
  const NumberFormat numbers = NumberFormatOf(texts);
  // Range ends are widened to int64 for the formatter's arguments.
  return FormatText(texts.Text(text::kExpressionOdds), {std::int64_t{odds.lowest}, std::int64_t{odds.highest},
                                                        OneDecimalText(odds.mean, numbers)});
}

std::string DamageOddsText(const TextSource& texts, const DamageOdds& odds) {
  const NumberFormat numbers = NumberFormatOf(texts);
  return FormatText(texts.Text(text::kDamageOdds), {OneDecimalText(odds.meanDamage, numbers),
                                                    PercentText(odds.anyThrough, numbers), odds.highest});
}

}  // namespace tavu
