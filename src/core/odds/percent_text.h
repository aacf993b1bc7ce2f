// How the odds are written: chances as percentages, averages with one decimal.
#pragma once

#include <string>

#include "core/language/number_format.h"

namespace tavu {

// One decimal ("50.0%"); "<0.1%" for a chance above zero that would round to nothing and
// ">99.9%" for one below certainty that would round to 100.0%. Written the way `format`
// writes numbers ("50,0 %" in German).
std::string PercentText(double chance, const NumberFormat& format = {});
// One decimal, a minus sign when negative ("7.0", "-1.5").
std::string OneDecimalText(double value, const NumberFormat& format = {});

}  // namespace tavu
