// Active defence rules: posture, the defence total, the defence roll's verdict, margin,
// note and the stacked marks of the 3 .. 18 scale.
#pragma once

#include <array>
#include <string>

#include "core/rules/success_rules.h"

namespace tavu {

class TextSource;

inline constexpr int kPostureCount = 6;
inline constexpr int kRetreatBonusValue = 3;

// Text numbers of the defence verdicts and notes.

// The defence's inputs as read from the window.
struct DefenceInputs {
  int armourPD = 0;
  int dbp = 10;
  int positionModifier = 0;
  int retreatBonus = 0;
  int shieldPD = 0;
};

// Modifier of a posture row; a row outside the list (none selected) gives 0.
int PositionModifier(int row);
int RetreatBonus(bool retreat);
// DBP plus posture, never below 0: posture lowers only the active defence.
int DefenceBase(int dbp, int positionModifier);
int DefenceTotal(const DefenceInputs& inputs);
// The margin shown to the user leaves the retreat bonus out.
int ShownDefenceMargin(const DefenceInputs& inputs, int roll);

// Its own rule: 3-4 critical success, 17-18 critical failure, otherwise total against roll.
// Never gives MarginCriticalFailure.
SuccessVerdict JudgeDefenceRoll(int total, int roll);

// Text number of the note naming the component whose addition first reaches the roll
// (armour, DBP, shield, retreat), or 0 for none. Only a success carries a note.
int DefenceNote(const DefenceInputs& inputs, int roll);

std::string DefenceVerdictText(const TextSource& texts, const DefenceInputs& inputs, int roll);

// One mark beside the scale: shown component, and the running sum it stands at.
struct DefenceMark {
  bool visible = false;
  int shown = 0;
  int placedAt = 0;
};

enum DefenceMarkIndex { ArmourMark, DbpMark, ShieldMark, RetreatMark };

// The four marks stacked from the bottom of the scale: armour, DBP, shield, retreat.
std::array<DefenceMark, 4> DefenceMarks(const DefenceInputs& inputs);

}  // namespace tavu
