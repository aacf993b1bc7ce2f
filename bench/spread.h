// The spread of a benchmark's rounds: smallest, median and largest.
#pragma once

#include <algorithm>
#include <vector>

namespace tavu::bench {

struct Spread {
  double min = 0;
  double median = 0;
  double max = 0;
};

inline Spread SpreadOf(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  return {values.front(), values[values.size() / 2], values.back()};
}

}  // namespace tavu::bench
