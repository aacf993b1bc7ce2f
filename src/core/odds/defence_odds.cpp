/*
 * Computes active-defence chances by judging every three-dice total, weighted by its outcomes,
 * against the total from DefenceTotal with JudgeDefenceRoll. DefenceOddsText writes both chances
 * as percentages.
 */
#include "core/odds/defence_odds.h"

#include "core/odds/dice_sums.h"
#include "core/odds/percent_text.h"
#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"

namespace tavu {
namespace {}  // namespace

DefenceOdds OddsOfDefence(const DefenceInputs& inputs) {
  const int total = DefenceTotal(inputs);
  int success = 0, criticalFailure = 0;
  for (const ThreeDiceTotal& roll : kThreeDiceTotals) {
    const SuccessVerdict verdict = JudgeDefenceRoll(total, roll.total);
    if (IsSuccess(verdict)) success += roll.ways;
    // Only the verdict RollCriticalFailure counts, unlike the check odds, which count the whole
    // critical-failure category.
    if (verdict == SuccessVerdict::RollCriticalFailure) criticalFailure += roll.ways;
  }
  const double all = kThreeDiceOutcomes;
  return {success / all, criticalFailure / all};
}

std::string DefenceOddsText(const TextSource& texts, const DefenceOdds& odds) {
  const NumberFormat numbers = NumberFormatOf(texts);
  return FormatText(texts.Text(text::kDefenceOdds),
                    {PercentText(odds.success, numbers), PercentText(odds.criticalFailure, numbers)});
}

}  // namespace tavu
