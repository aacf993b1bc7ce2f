// The one source of six-sided dice: a shuffled pool of 24 faces driven by a seeded LCG.
#pragma once

#include <array>
#include <cstdint>

#include "core/engine/dice_source.h"

namespace tavu {

using DicePoolFaces = std::array<std::int32_t, 24>;

class DicePool final : public DiceSource {
 public:
  DicePool() = default;

  // Linear congruential generator; values are 0 .. 2147483647.
  void SeedRandomSource(std::uint32_t seed);
  std::int32_t NextRandomValue();

  // Index in 0 .. n-1, never equal to the previous result (whatever its bound). n >= 2.
  std::int32_t RandomIndex(std::int32_t n);

  // Seeds the generator (the program gives SystemSeed(), tests a known value), fills the
  // pool and warms it up.
  void Seed(std::uint32_t seed);

  std::int32_t RollDie() override;

  // Read access for tests and benchmarks.
  const DicePoolFaces& Faces() const { return faces_; }
  std::int32_t LastDrawnIndex() const { return lastDrawnIndex_; }

 private:
  void Fill();
  std::int32_t ShuffledDie();

  std::uint64_t randomSource_ = 0;
  DicePoolFaces faces_{};
  std::int32_t lastDrawnIndex_ = 0;
};

}  // namespace tavu
