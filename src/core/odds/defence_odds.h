// The odds of an active defence, by the defence's own rule and its total with retreat.
#pragma once

#include <string>

#include "core/rules/defence_rules.h"

namespace tavu {

class TextSource;

struct DefenceOdds {
  double success = 0;
  double criticalFailure = 0;
};

DefenceOdds OddsOfDefence(const DefenceInputs& inputs);
std::string DefenceOddsText(const TextSource& texts, const DefenceOdds& odds);

}  // namespace tavu
