// The faces drawn since they were last taken, on their way from a dice source to
// whoever rolls: a shared table sends the faces behind each row of the log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "core/engine/dice_source.h"

namespace tavu {

class DiceTally final : public DiceSource {
 public:
  static constexpr std::size_t kKept = 64;  // the newest faces kept between two takes

  explicit DiceTally(DiceSource* inner) : inner_(inner) {}
  void SetInner(DiceSource* inner) { inner_ = inner; }
  DiceSource* Inner() const { return inner_; }

  std::int32_t RollDie() override;
  void Announce(std::int32_t count) override { inner_->Announce(count); }
  // The faces drawn since the last take, oldest first; the tally starts again empty.
  std::vector<int> Take();

 private:
  DiceSource* inner_;
  std::deque<int> faces_;
};

}  // namespace tavu
