#include "core/odds/dice_sums.h"

#include <cstddef>

namespace tavu {
namespace {

// The counts of the lower totals outgrow a double long before the middle: the lower
// part is scaled down as it goes, which costs nothing the final chances can show.
constexpr double kScaleAbove = 1e200;
constexpr double kScaleBy = 1e-200;

}  // namespace

// The outcome counts of n dice are the coefficients p_k of (1 + x + ... + x^5)^n. From
// P' Q = n Q' P follows (k + 1) p_{k+1} = sum over j = 1 .. 5 of (n j - (k + 1 - j)) p_{k+1-j},
// which counts each total in five steps instead of convolving die by die. It is used up
// to the middle, where every term is large against its error; the upper half mirrors it.
DiceSumChances SumChancesOfDice(int count) {
  DiceSumChances sums;
  if (count < 1) {
    sums.chance = {1.0};
    return sums;
  }
  sums.lowest = count;
  const std::size_t size = static_cast<std::size_t>(count) * 5 + 1;
  std::vector<double>& p = sums.chance;
  p.assign(size, 0.0);
  p[0] = 1.0;
  const double n = count;
  const std::size_t middle = (size - 1) / 2;
  for (std::size_t k = 0; k < middle; ++k) {
    const std::size_t terms = k + 1 < 5 ? k + 1 : 5;
    const double after = static_cast<double>(k + 1);
    // Newest term last and a reciprocal that needs no term: a step waits on the one
    // before it for a product, a sum and a product only, not for a division.
    double next = 0;
    for (std::size_t j = terms; j >= 1; --j) {
      const double step = static_cast<double>(j);
      next += (n * step - (after - step)) * p[k + 1 - j];
    }
    p[k + 1] = next * (1.0 / after);
    if (p[k + 1] > kScaleAbove) {
      for (std::size_t i = 0; i <= k + 1; ++i) p[i] *= kScaleBy;
    }
  }
  for (std::size_t k = 0; k <= middle; ++k) p[size - 1 - k] = p[k];
  double all = 0;
  for (const double value : p) all += value;
  for (double& value : p) value /= all;
  return sums;
}

}  // namespace tavu
