// Where six-sided dice come from: the dice pool, or scripted faces in tests. Rules that
// roll take one of these.
#pragma once

#include <cstdint>

namespace tavu {

class DiceSource {
 public:
  DiceSource() = default;
  virtual ~DiceSource() = default;
  DiceSource(const DiceSource&) = delete;
  DiceSource& operator=(const DiceSource&) = delete;

  // One die, 1 .. 6.
  virtual std::int32_t RollDie() = 0;
  // Told before the dice of one roll are drawn, so that a source fed by hand can ask
  // for them together.
  virtual void Announce(std::int32_t count) { static_cast<void>(count); }
  // Three dice drawn one after another.
  std::int32_t Roll3d6();
  // 0 when n < 1, else the sum of n dice.
  std::int32_t RollDice(std::int32_t n);
};

}  // namespace tavu
