/*
 * Feeds typed faces to rules as dice. Announce asks for a whole roll's faces when none are queued.
 * RollDie hands queued faces out in order.
 */
#include "core/engine/hand_dice.h"

#include <algorithm>

namespace tavu {

void HandDice::Ask(std::int32_t count) {
  std::optional<std::vector<std::int32_t>> typed = asker_ ? asker_(count) : std::nullopt;
  const bool whole =
      typed && typed->size() == static_cast<std::size_t>(count) &&
      std::all_of(typed->begin(), typed->end(), [](std::int32_t f) { return f >= 1 && f <= 6; });
  // A cancel, a wrong count or a face outside 1 to 6 throws before anything is queued or counted.
  if (!whole) throw HandRollCancelled();
  faces_.insert(faces_.end(), typed->begin(), typed->end());
  asked_ += typed->size();
}

void HandDice::Announce(std::int32_t count) {
  if (faces_.empty() && count > 0) Ask(count);
}

std::int32_t HandDice::RollDie() {
  // A die drawn without an announcement, or past the announced faces, is asked for alone.
  if (faces_.empty()) Ask(1);
  const std::int32_t face = faces_.front();
  faces_.pop_front();
  return face;
}

}  // namespace tavu
