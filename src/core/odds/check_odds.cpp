/*
 * Computes success-roll chances at one skill by judging every three-dice total, weighted by its
 * outcomes, with JudgeSuccessRoll. CheckOddsText writes the four chances as percentages.
 */
#include "core/odds/check_odds.h"

#include "core/odds/dice_sums.h"
#include "core/odds/percent_text.h"
#include "core/rules/success_rules.h"
#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"

namespace tavu {
namespace {}  // namespace

CheckOdds OddsOfCheck(int skill) {
  int criticalSuccess = 0, success = 0, criticalFailure = 0;
  for (const ThreeDiceTotal& roll : kThreeDiceTotals) {
    const SuccessVerdict verdict = JudgeSuccessRoll(skill, roll.total);
    if (IsSuccess(verdict)) success += roll.ways;
    if (verdict == SuccessVerdict::RollCriticalSuccess) criticalSuccess += roll.ways;
    // By category, which covers every verdict in the critical-failure category.
    if (CategoryOf(verdict) == ResultCategory::CriticalFailure) criticalFailure += roll.ways;
  }
  const double all = kThreeDiceOutcomes;
  // Failure is the complement of success in outcomes, so the two always add up to 1. For example,
  // 162 success ways give 75% success and 54/216 = 25% failure.
  return {criticalSuccess / all, success / all, (kThreeDiceOutcomes - success) / all, criticalFailure / all};
}

std::string CheckOddsText(const TextSource& texts, const CheckOdds& odds) {
  const NumberFormat numbers = NumberFormatOf(texts);
  return FormatText(texts.Text(text::kCheckOdds),
                    {PercentText(odds.success, numbers), PercentText(odds.criticalSuccess, numbers),
                     PercentText(odds.failure, numbers), PercentText(odds.criticalFailure, numbers)});
}

}  // namespace tavu
