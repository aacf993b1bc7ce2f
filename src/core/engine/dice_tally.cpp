/*
 * Passes each inner die through, keeping only the newest kKept faces until Take returns them
 * oldest first and clears them.
 */
#include "core/engine/dice_tally.h"

namespace tavu {

std::int32_t DiceTally::RollDie() {
  const std::int32_t face = inner_->RollDie();
  if (faces_.size() == kKept) faces_.pop_front();
  faces_.push_back(face);
  return face;
}

std::vector<int> DiceTally::Take() {
  std::vector<int> taken(faces_.begin(), faces_.end());
  faces_.clear();
  return taken;
}

}  // namespace tavu
