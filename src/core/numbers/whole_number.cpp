/*
 * Converts a double or a 64-bit integer to int only when the value, rounded first in the case of a
 * double, lies within a WholeRange; otherwise the result is empty. The unsigned form rejects
 * anything above the range's maximum before handing over to the signed form, so its cast to int64
 * cannot wrap.
 */
#include "core/numbers/whole_number.h"

#include <cmath>

namespace tavu {

std::optional<int> WholeNumber(double value, WholeRange range) {
  if (!std::isfinite(value)) return std::nullopt;
  // std::round sends halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
  const double rounded = std::round(value);
  // Every int is exact as a double, so these compare without loss.
  if (rounded < range.minimum || rounded > range.maximum) return std::nullopt;
  return static_cast<int>(rounded);
}

std::optional<int> WholeNumber(std::int64_t value, WholeRange range) {
  if (value < range.minimum || value > range.maximum) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<int> WholeNumber(std::uint64_t value, WholeRange range) {
  // A negative maximum admits no unsigned value. Otherwise the value is at most INT_MAX, so the
  // cast to int64 is exact.
  if (range.maximum < 0 || value > static_cast<std::uint64_t>(range.maximum)) return std::nullopt;
  return WholeNumber(static_cast<std::int64_t>(value), range);
}

}  // namespace tavu
