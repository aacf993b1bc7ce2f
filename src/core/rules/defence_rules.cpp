/*
 * Works out an active defence from its layers: the base (DBP plus posture modifier, never below
 * 0), armour PD, shield PD and the retreat bonus. DefenceTotal sums all of them for judging, while
 * the shown margin leaves retreat out. DefenceNote and DefenceMarks share the same running sums,
 * armour, then armour + base, then + shield, then the full total, to tell which layer stopped a
 * roll and where each mark sits.
 */
#include "core/rules/defence_rules.h"

#include <algorithm>

#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"

namespace tavu {
namespace {

// Indexed by posture row; PositionModifier gives 0 for rows outside it.
constexpr std::array<int, kPostureCount> kPositionModifiers = {0, 0, -2, -3, -2, -3};

int BaseOf(const DefenceInputs& inputs) { return DefenceBase(inputs.dbp, inputs.positionModifier); }

}  // namespace

int PositionModifier(int row) {
  if (row < 0 || row >= kPostureCount) return 0;
  return kPositionModifiers[static_cast<std::size_t>(row)];
}

int RetreatBonus(bool retreat) { return retreat ? kRetreatBonusValue : 0; }

// DBP 2 with a -3 posture gives 0, not -1.
int DefenceBase(int dbp, int positionModifier) { return std::max(0, dbp + positionModifier); }

int DefenceTotal(const DefenceInputs& inputs) {
  return BaseOf(inputs) + inputs.armourPD + inputs.shieldPD + inputs.retreatBonus;
}

int ShownDefenceMargin(const DefenceInputs& inputs, int roll) {
  return BaseOf(inputs) + inputs.armourPD + inputs.shieldPD - roll;
}

SuccessVerdict JudgeDefenceRoll(int total, int roll) {
  // 3 and 4 always succeed and 17 and 18 always fail, whatever the total; MarginCriticalFailure
  // never comes out of here.
  if (roll == 3 || roll == 4) return SuccessVerdict::RollCriticalSuccess;
  if (roll == 17 || roll == 18) return SuccessVerdict::RollCriticalFailure;
  if (total >= roll) return SuccessVerdict::OrdinarySuccess;
  return SuccessVerdict::OrdinaryFailure;
}

int DefenceNote(const DefenceInputs& inputs, int roll) {
  // With armour 2, base 3 and shield 1, roll 2 names armour, roll 5 the base, roll 6 the shield,
  // and a higher roll that succeeds only through retreat names retreat.
  if (JudgeDefenceRoll(DefenceTotal(inputs), roll) != SuccessVerdict::OrdinarySuccess) return 0;
  const int base = BaseOf(inputs);
  const int armour = inputs.armourPD;
  if (armour >= roll && armour > 0) return text::kDefenceArmourNote;
  if (roll <= armour + base && base > 0) return text::kDefenceDbpNote;
  if (roll <= armour + base + inputs.shieldPD && inputs.shieldPD > 0) return text::kDefenceShieldNote;
  if (roll <= DefenceTotal(inputs) && inputs.retreatBonus > 0) return text::kDefenceRetreatNote;
  return 0;
}

std::string DefenceVerdictText(const TextSource& texts, const DefenceInputs& inputs, int roll) {
  // The retreat bonus decides the verdict but is left out of the margin shown.
  const std::int64_t margin = ShownDefenceMargin(inputs, roll);
  switch (JudgeDefenceRoll(DefenceTotal(inputs), roll)) {
    case SuccessVerdict::RollCriticalFailure:
      return texts.Text(text::kDefenceCriticalFailure);
    case SuccessVerdict::OrdinaryFailure:
      return FormatText(texts.Text(text::kDefenceFailure), {margin});
    case SuccessVerdict::OrdinarySuccess: {
      const int note = DefenceNote(inputs, roll);
      return FormatText(texts.Text(text::kDefenceSuccess), {margin}) +
             (note != 0 ? texts.Text(note) : std::string());
    }
    case SuccessVerdict::RollCriticalSuccess:
      return texts.Text(text::kDefenceCriticalSuccess);
    case SuccessVerdict::MarginCriticalFailure:
      break;
  }
  return {};
}

std::array<DefenceMark, 4> DefenceMarks(const DefenceInputs& inputs) {
  const int base = BaseOf(inputs);
  const int armour = inputs.armourPD;
  std::array<DefenceMark, 4> marks;
  // Each mark gets whether its layer adds anything, the layer's own points and the running sum
  // through it, the same thresholds DefenceNote checks.
  marks[ArmourMark] = {armour > 0, armour, armour};
  marks[DbpMark] = {base > 0, base, armour + base};
  marks[ShieldMark] = {inputs.shieldPD > 0, inputs.shieldPD, armour + base + inputs.shieldPD};
  marks[RetreatMark] = {inputs.retreatBonus > 0, inputs.retreatBonus, DefenceTotal(inputs)};
  return marks;
}

}  // namespace tavu
