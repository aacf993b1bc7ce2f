// Damage rules: wound multipliers and caps by hit location and damage type, the
// calculation of one damage roll, and the notes that accompany a hit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/colour_settings.h"

namespace tavu {

class DiceSource;
class TextSource;

inline constexpr int kDamageTypeCount = 5;
// The WoundMultiplier value that stands for x1.5.
inline constexpr int kOneAndAHalf = -1;

// The WoundMultiplier entry; 0 outside the tables.
int LocationMultiplier(int location, int type);
// Most damage one hit can do at the location; 0 means no cap.
int LocationCap(int location, int type, int ht);
// Draws three dice: true when a success roll against the target fails.
bool HTRollFails(DiceSource& dice, int target);
// Text numbers of the wound effects a hit of the given total causes, in order; rolls
// against HT where the location's rule calls for it. Nothing for a negative total.
std::vector<int> WoundEffectTexts(DiceSource& dice, int location, int type, std::int64_t total, int ht);
// Location note, knockback, excess and wound effects (which may roll against HT).
// Total, excess and HT all -1 give the location note alone and roll nothing.
std::string WoundNotes(DiceSource& dice, const TextSource& texts, int location, int type, std::int64_t total,
                       std::int64_t excess, int ht);

// One damage roll worked through DR, multiplier, flaming/icy bonus and cap.
struct DamageCalculation {
  std::int64_t damage = 0;                           // the number shown: after multiplier, bonus and cap
  std::int64_t excess = 0;                           // damage above the cap, 0 when none
  std::int64_t total = 0;                            // damage + excess, what the wound notes are judged on
  ResultCategory category = ResultCategory::Normal;  // CriticalFailure when DR stopped it all
  std::string line;                                  // the one-line account, starting with a space
};

struct DamageInput {
  std::int64_t rolled = 0;
  std::int64_t dr = 0;
  int multiplier = 1;  // a WoundMultiplier entry
  std::int64_t cap = 0;
  bool flamingIcy = false;
};

// The numbers of one damage roll, without the account.
struct DamageFigures {
  std::int64_t damage = 0;
  std::int64_t excess = 0;
  std::int64_t total = 0;
  ResultCategory category = ResultCategory::Normal;
};

DamageFigures CalculateDamageFigures(const DamageInput& input);
DamageCalculation CalculateDamage(const DamageInput& input);

}  // namespace tavu
