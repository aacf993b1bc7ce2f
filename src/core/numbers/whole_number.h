// The one rule for numbers read from files: a value becomes a whole number only when it
// is one that fits, so that no conversion is ever undefined and nothing wraps around.
#pragma once

#include <climits>
#include <cstdint>
#include <optional>

namespace tavu {

struct WholeRange {
  int minimum = INT_MIN;
  int maximum = INT_MAX;
};

// A number rounded to the nearest whole (halves away from zero), or nothing when it is
// not a number, infinite, or outside the range once rounded.
std::optional<int> WholeNumber(double value, WholeRange range = {});
// A whole number read as such, or nothing when it lies outside the range.
std::optional<int> WholeNumber(std::int64_t value, WholeRange range = {});
std::optional<int> WholeNumber(std::uint64_t value, WholeRange range = {});

}  // namespace tavu
