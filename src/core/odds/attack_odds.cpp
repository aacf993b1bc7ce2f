/*
 * Computes attack-roll chances exhaustively. Every three-dice total, weighted by its count of
 * outcomes, goes through JudgeSuccessRoll; for the location chance it is paired with each face of
 * a further die. AttackOddsText writes the four chances as percentages in one library text.
 */
#include "core/odds/attack_odds.h"

#include "core/odds/dice_sums.h"
#include "core/odds/percent_text.h"
#include "core/rules/attack_rules.h"
#include "core/rules/success_rules.h"
#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"

namespace tavu {
namespace {
constexpr int kFaces = 6;
}  // namespace

AttackOdds OddsOfAttack(int aimed, int effectiveSkill) {
  int criticalHit = 0, hit = 0, criticalMiss = 0;
  // Each total is tried with every face 1..6 of the further die. A pair counts when the location
  // from MissByOneLocationOnFace differs from the aimed one, so the count runs over 216 × 6 cases.
  int otherLocation = 0;  // counted over the three dice and the die a near miss may draw
  for (const ThreeDiceTotal& roll : kThreeDiceTotals) {
    const SuccessVerdict verdict = JudgeSuccessRoll(effectiveSkill, roll.total);
    if (IsSuccess(verdict)) hit += roll.ways;
    if (verdict == SuccessVerdict::RollCriticalSuccess) criticalHit += roll.ways;
    // Counted by category, so every verdict in the critical-failure category adds here.
    if (CategoryOf(verdict) == ResultCategory::CriticalFailure) criticalMiss += roll.ways;
    for (int face = 1; face <= kFaces; ++face) {
      if (MissByOneLocationOnFace(aimed, effectiveSkill, roll.total, face) != aimed)
        otherLocation += roll.ways;
    }
  }
  const double all = kThreeDiceOutcomes;
  // Each count is divided by its number of cases: for example, a total with 27 ways alone gives
  // 27/216 = 12.5%.
  return {criticalHit / all, hit / all, otherLocation / (all * kFaces), criticalMiss / all};
}

std::string AttackOddsText(const TextSource& texts, const AttackOdds& odds) {
  const NumberFormat numbers = NumberFormatOf(texts);
  // Arguments go in this order: hit, critical hit, other location, critical miss.
  return FormatText(texts.Text(text::kAttackOdds),
                    {PercentText(odds.hit, numbers), PercentText(odds.criticalHit, numbers),
                     PercentText(odds.otherLocation, numbers), PercentText(odds.criticalMiss, numbers)});
}

}  // namespace tavu
