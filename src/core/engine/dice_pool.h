// The one source of six-sided dice: a shuffled pool of 24 faces driven by a seeded LCG.
#pragma once

#include <array>
#include <cstdint>

namespace tavu {

// Linear congruential generator; values are 0 .. 2147483647.
void SeedRandomSource(std::uint32_t seed);
std::int32_t NextRandomValue();

// Index in 0 .. n-1, never equal to the previous result (whatever its bound). n >= 2.
std::int32_t RandomIndex(std::int32_t n);

// Seeds from the given calendar time (seconds), fills the pool and warms it up.
void SeedDicePool(std::int64_t secondsSinceEpoch);

std::int32_t RollDie();
std::int32_t Roll3d6();
// 0 when n < 1, else the sum of n dice.
std::int32_t RollDice(std::int32_t n);

// Read access for tests and benchmarks.
using DicePoolFaces = std::array<std::int32_t, 24>;
const DicePoolFaces& DicePool();
std::int32_t LastDrawnIndex();

// Replaces RollDie with a scripted source (tests only); nullptr restores the pool.
using DieSource = std::int32_t (*)(void* context);
void SetDieSource(DieSource source, void* context);

}  // namespace tavu
