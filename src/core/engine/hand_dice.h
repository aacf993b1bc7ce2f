// Dice rolled by hand: a dice source whose faces the player types, asked for one roll at
// a time, so that a rule judges them exactly as the dice it would draw itself.
#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "core/engine/dice_source.h"

namespace tavu {

// Thrown through the rule when the player cancels the faces it asked for: nothing that
// roll would have shown or logged happens.
class HandRollCancelled final : public std::exception {
 public:
  const char* what() const noexcept override { return "hand roll cancelled"; }
};

class HandDice final : public DiceSource {
 public:
  // Asked for the faces of `count` dice; each face 1 .. 6, `count` of them, or none
  // when the player cancels.
  using Asker = std::function<std::optional<std::vector<std::int32_t>>(std::int32_t count)>;

  explicit HandDice(Asker asker) : asker_(std::move(asker)) {}

  // A roll of `count` dice begins: its faces are asked for now when none are left.
  void Announce(std::int32_t count) override;
  // The next face typed; a single die drawn on its own is asked for alone.
  std::int32_t RollDie() override;
  // Faces taken from the player so far.
  std::size_t Asked() const { return asked_; }

 private:
  void Ask(std::int32_t count);

  Asker asker_;
  std::deque<std::int32_t> faces_;
  std::size_t asked_ = 0;
};

}  // namespace tavu
