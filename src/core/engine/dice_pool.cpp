/*
 * Rolls six-sided dice from a pool of 24 faces holding each value four times. Each die swaps
 * random pairs 576 times and reads position 12. Indices come from a 64-bit linear congruential
 * generator, and RandomIndex never repeats its previous result. Seed must run first to fill and
 * warm the pool.
 */
#include "core/engine/dice_pool.h"

namespace tavu {
namespace {

constexpr std::uint64_t kMultiplier = (std::uint64_t{0x15A} << 32) | 0x4E35;
constexpr int kPoolSize = 24;
constexpr int kReadPosition = 12;
constexpr int kSwapsPerDie = kPoolSize * kPoolSize;

}  // namespace

void DicePool::Fill() {
  for (int i = 0; i < kPoolSize; ++i) faces_[i] = i % 6 + 1;
}

std::int32_t DicePool::ShuffledDie() {
  for (int i = 0; i < kSwapsPerDie; ++i) {
    // RandomIndex never repeats its last result, so a and b always differ and each swap moves two
    // faces.
    const std::int32_t a = RandomIndex(kPoolSize);
    const std::int32_t b = RandomIndex(kPoolSize);
    const std::int32_t face = faces_[a];
    faces_[a] = faces_[b];
    faces_[b] = face;
  }
  return faces_[kReadPosition];
}

void DicePool::SeedRandomSource(std::uint32_t seed) { randomSource_ = seed; }

std::int32_t DicePool::NextRandomValue() {
  randomSource_ = randomSource_ * kMultiplier + 1;
  // Only bits 32 to 62 of the state become the value, so it is never negative.
  return static_cast<std::int32_t>((randomSource_ >> 32) & 0x7FFFFFFF);
}

std::int32_t DicePool::RandomIndex(std::int32_t n) {
  std::int32_t r = 0;
  do {
    r = n != 0 ? NextRandomValue() % n : 0;
  } while (r == lastDrawnIndex_);
  lastDrawnIndex_ = r;
  return r;
}

void DicePool::Seed(std::uint32_t seed) {
  SeedRandomSource(seed);
  Fill();
  // The bound RandomIndex(100) is drawn afresh on every test of the loop, not once.
  for (std::int32_t i = 0; i < RandomIndex(100); ++i) ShuffledDie();
}

std::int32_t DicePool::RollDie() { return ShuffledDie(); }

}  // namespace tavu
