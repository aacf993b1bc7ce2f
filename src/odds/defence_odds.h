// The odds of an active defence, by the defence's own rule and its total with retreat.
#pragma once

#include <string>

#include "combat/defence_rules.h"

namespace tavu {

struct DefenceOdds {
  double success = 0;
  double criticalFailure = 0;
};

DefenceOdds OddsOfDefence(const DefenceInputs& inputs);
std::string DefenceOddsText(const DefenceOdds& odds);

}  // namespace tavu
