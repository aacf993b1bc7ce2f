/*
 * Rolls several dice through RollDie, announcing their count first so that a hand-fed source can
 * ask for them together.
 */
#include "core/engine/dice_source.h"

namespace tavu {

std::int32_t DiceSource::Roll3d6() {
  Announce(3);
  const std::int32_t first = RollDie();
  const std::int32_t second = RollDie();
  return first + second + RollDie();
}

std::int32_t DiceSource::RollDice(std::int32_t n) {
  if (n < 1) return 0;
  Announce(n);
  std::int32_t sum = 0;
  for (std::int32_t i = 0; i < n; ++i) sum += RollDie();
  return sum;
}

}  // namespace tavu
