// How the odds are written: chances as percentages, averages with one decimal.
#pragma once

#include <string>

namespace tavu {

// One decimal ("50.0%"); "<0.1%" for a chance above zero that would round to nothing and
// ">99.9%" for one below certainty that would round to 100.0%.
std::string PercentText(double chance);
// One decimal, a minus sign when negative ("7.0", "-1.5").
std::string OneDecimalText(double value);

}  // namespace tavu
