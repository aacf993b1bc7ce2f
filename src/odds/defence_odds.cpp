/*
 * Gives the chance that an active defence succeeds and the chance that it fails critically: every
 * three-dice total is judged against the defence total, and each verdict is weighted by how many
 * ways the dice make that total.
 */
#include "odds/defence_odds.h"

#include "odds/dice_sums.h"
#include "odds/percent_text.h"
#include "shell/text_format.h"
#include "shell/text_library.h"

namespace tavu {
namespace {
// Same number as text::kDefenceOdds in core/text_ids.h.
constexpr int kDefenceOddsText = 17005;
}  // namespace

DefenceOdds OddsOfDefence(const DefenceInputs& inputs) {
  const int total = DefenceTotal(inputs);
  int success = 0, criticalFailure = 0;
  for (const ThreeDiceTotal& roll : kThreeDiceTotals) {
    const SuccessVerdict verdict = JudgeDefenceRoll(total, roll.total);
    if (IsSuccess(verdict)) success += roll.ways;
    if (verdict == SuccessVerdict::RollCriticalFailure) criticalFailure += roll.ways;
  }
  // This is a double, so the divisions give fractions rather than integer quotients.
  const double all = kThreeDiceOutcomes;
  return {success / all, criticalFailure / all};
}

std::string DefenceOddsText(const DefenceOdds& odds) {
  return FormatText(LoadText(kDefenceOddsText),
                    {PercentText(odds.success), PercentText(odds.criticalFailure)});
}

}  // namespace tavu
