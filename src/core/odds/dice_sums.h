// Exact chances of dice totals, from every outcome of the dice counted, none sampled.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tavu {

inline constexpr int kThreeDiceOutcomes = 216;

// A total of three dice and the number of the 216 outcomes that give it.
struct ThreeDiceTotal {
  int total;
  int ways;
};

using ThreeDiceTotals = std::array<ThreeDiceTotal, 16>;

// Counts the 216 outcomes of three dice by their totals 3 .. 18.
constexpr ThreeDiceTotals CountThreeDiceTotals() {
  ThreeDiceTotals totals{};
  for (int i = 0; i < 16; ++i) totals[static_cast<std::size_t>(i)] = {i + 3, 0};
  for (int a = 1; a <= 6; ++a)
    for (int b = 1; b <= 6; ++b)
      for (int c = 1; c <= 6; ++c) ++totals[static_cast<std::size_t>(a + b + c - 3)].ways;
  return totals;
}

inline constexpr ThreeDiceTotals kThreeDiceTotals = CountThreeDiceTotals();

// Chances of the sums of `count` dice: chance[i] is that of the sum lowest + i.
struct DiceSumChances {
  std::int64_t lowest = 0;
  std::vector<double> chance;
};

// No dice (a count below 1) sum to 0 for certain.
DiceSumChances SumChancesOfDice(int count);

}  // namespace tavu
