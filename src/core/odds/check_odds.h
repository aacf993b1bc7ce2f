// The odds of a success roll at one skill, as the check window judges it.
#pragma once

#include <string>

namespace tavu {

class TextSource;

struct CheckOdds {
  double criticalSuccess = 0;  // part of success
  double success = 0;
  double failure = 0;
  double criticalFailure = 0;  // part of failure, by the roll or by the margin
};

CheckOdds OddsOfCheck(int skill);
std::string CheckOddsText(const TextSource& texts, const CheckOdds& odds);

}  // namespace tavu
