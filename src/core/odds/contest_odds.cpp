#include "core/odds/contest_odds.h"

#include <cstdint>

#include "core/odds/dice_sums.h"
#include "core/odds/percent_text.h"
#include "core/rules/contest_rules.h"
#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"

namespace tavu {
namespace {

// The 216 × 216 = 46,656 equally likely pairs of both sides' rolls.
constexpr double kContestOutcomes = double{kThreeDiceOutcomes} * kThreeDiceOutcomes;

// Outcomes of both sides' 46,656 rolls that crown the left side, the right side or neither.
struct CrownWays {
  std::int64_t left = 0;
  std::int64_t right = 0;
  std::int64_t neither = 0;
};

// The rule is passed as a callable, so quick and regular contests share one loop over every pair
// of totals.
template <typename Rule>
CrownWays CountCrowns(Rule rule, int skill1, int skill2) {
  CrownWays ways;
  for (const ThreeDiceTotal& roll1 : kThreeDiceTotals) {
    for (const ThreeDiceTotal& roll2 : kThreeDiceTotals) {
      const ContestOutcome outcome = rule(skill1, roll1.total, skill2, roll2.total);
      // Each pair weighs the product of both totals' outcome counts; the int64 sums stay exact.
      const std::int64_t both = std::int64_t{roll1.ways} * roll2.ways;
      (outcome.crown1 ? ways.left : outcome.crown2 ? ways.right : ways.neither) += both;
    }
  }
  return ways;
}

}  // namespace

QuickContestOdds OddsOfQuickContest(int skill1, int skill2) {
  const CrownWays ways = CountCrowns(QuickContest, skill1, skill2);
  return {ways.left / kContestOutcomes, ways.right / kContestOutcomes, ways.neither / kContestOutcomes};
}

RegularContestOdds OddsOfRegularContest(int skill1, int skill2) {
  const CrownWays ways = CountCrowns(RegularContest, skill1, skill2);
  RegularContestOdds odds{ways.left / kContestOutcomes, ways.right / kContestOutcomes,
                          ways.neither / kContestOutcomes, 0, 0};
  // Rounds rolled again until one side alone succeeds: each side's share of the deciding rounds.
  const std::int64_t deciding = ways.left + ways.right;
  // When no pair decides, both final shares stay 0.
  if (deciding > 0) {
    odds.leftInTheEnd = static_cast<double>(ways.left) / static_cast<double>(deciding);
    odds.rightInTheEnd = static_cast<double>(ways.right) / static_cast<double>(deciding);
  }
  return odds;
}

std::string QuickContestOddsText(const TextSource& texts, const QuickContestOdds& odds) {
  const NumberFormat numbers = NumberFormatOf(texts);
  return FormatText(texts.Text(text::kQuickContestOdds),
                    {PercentText(odds.leftWins, numbers), PercentText(odds.rightWins, numbers),
                     PercentText(odds.tie, numbers)});
}

std::string RegularContestOddsText(const TextSource& texts, const RegularContestOdds& odds) {
  const NumberFormat numbers = NumberFormatOf(texts);
  return FormatText(texts.Text(text::kRegularContestOdds),
                    {PercentText(odds.leftRound, numbers), PercentText(odds.rightRound, numbers),
                     PercentText(odds.again, numbers), PercentText(odds.leftInTheEnd, numbers),
                     PercentText(odds.rightInTheEnd, numbers)});
}

}  // namespace tavu
