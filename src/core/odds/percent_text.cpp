#include "core/odds/percent_text.h"

#include <cmath>
#include <cstdint>

namespace tavu {
namespace {

std::string TenthsText(std::int64_t tenths) {
  const bool negative = tenths < 0;
  const std::int64_t magnitude = negative ? -tenths : tenths;
  return (negative ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

}  // namespace

std::string PercentText(double chance) {
  if (chance > 0 && chance < 0.0005) return "<0.1%";
  if (chance < 1 && chance >= 0.9995) return ">99.9%";
  return TenthsText(std::llround(chance * 1000)) + "%";
}

std::string OneDecimalText(double value) { return TenthsText(std::llround(value * 10)); }

}  // namespace tavu
