/*
 * Writes numbers in tenths. A value is rounded to a whole count of tenths and split into a whole
 * part and one digit around the format's decimal sign; percentages add the format's spacing before
 * "%".
 */
#include "core/odds/percent_text.h"

#include <cmath>
#include <cstdint>

namespace tavu {
namespace {

// The sign is written apart from the magnitude, so -5 tenths becomes "-0.5"; dividing the signed
// value would lose that minus.
std::string TenthsText(std::int64_t tenths, const NumberFormat& format) {
  const bool negative = tenths < 0;
  const std::int64_t magnitude = negative ? -tenths : tenths;
  return (negative ? "-" : "") + std::to_string(magnitude / 10) + std::string(format.decimalSign) +
         std::to_string(magnitude % 10);
}

std::string Percent(const std::string& number, const NumberFormat& format) {
  return number + std::string(format.beforePercent) + "%";
}

}  // namespace

std::string PercentText(double chance, const NumberFormat& format) {
  // For example, 0.0004 is 0.4 tenths of a percent and would round to "0.0%", so it shows as
  // "<0.1%". Exactly 0 and exactly 1 fall through to "0.0%" and "100.0%".
  if (chance > 0 && chance < 0.0005) return "<" + Percent(TenthsText(1, format), format);
  if (chance < 1 && chance >= 0.9995) return ">" + Percent(TenthsText(999, format), format);
  // For example, 0.5 gives 500 tenths of a percent, written "50.0%".
  return Percent(TenthsText(std::llround(chance * 1000), format), format);
}

std::string OneDecimalText(double value, const NumberFormat& format) {
  return TenthsText(std::llround(value * 10), format);
}

}  // namespace tavu
