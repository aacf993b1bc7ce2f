// The odds of an attack roll at an effective skill, as the attack window judges it.
#pragma once

#include <string>

namespace tavu {

class TextSource;

struct AttackOdds {
  double criticalHit = 0;  // part of hit
  double hit = 0;
  double otherLocation = 0;  // a miss by 1 that strikes another location than the one aimed at
  double criticalMiss = 0;
};

// Judged against the unclamped effective skill, as the roll is.
AttackOdds OddsOfAttack(int aimed, int effectiveSkill);
std::string AttackOddsText(const TextSource& texts, const AttackOdds& odds);

}  // namespace tavu
