#include "core/engine/dice_pool.h"

namespace tavu {
namespace {

constexpr std::uint64_t kMultiplier = (std::uint64_t{0x15A} << 32) | 0x4E35;
constexpr int kPoolSize = 24;
constexpr int kReadPosition = 12;
constexpr int kSwapsPerDie = kPoolSize * kPoolSize;

std::uint64_t randomSource = 0;
DicePoolFaces dicePool{};
std::int32_t lastDrawnIndex = 0;
DieSource dieSource = nullptr;
void* dieSourceContext = nullptr;

void FillDicePool() {
  for (int i = 0; i < kPoolSize; ++i) dicePool[i] = i % 6 + 1;
}

std::int32_t ShuffledDie() {
  for (int i = 0; i < kSwapsPerDie; ++i) {
    const std::int32_t a = RandomIndex(kPoolSize);
    const std::int32_t b = RandomIndex(kPoolSize);
    const std::int32_t face = dicePool[a];
    dicePool[a] = dicePool[b];
    dicePool[b] = face;
  }
  return dicePool[kReadPosition];
}

}  // namespace

void SeedRandomSource(std::uint32_t seed) { randomSource = seed; }

std::int32_t NextRandomValue() {
  randomSource = randomSource * kMultiplier + 1;
  return static_cast<std::int32_t>((randomSource >> 32) & 0x7FFFFFFF);
}

std::int32_t RandomIndex(std::int32_t n) {
  std::int32_t r = 0;
  do {
    r = n != 0 ? NextRandomValue() % n : 0;
  } while (r == lastDrawnIndex);
  lastDrawnIndex = r;
  return r;
}

void SeedDicePool(std::int64_t secondsSinceEpoch) {
  SeedRandomSource(static_cast<std::uint32_t>(secondsSinceEpoch));
  FillDicePool();
  for (std::int32_t i = 0; i < RandomIndex(100); ++i) ShuffledDie();
}

std::int32_t RollDie() {
  if (dieSource != nullptr) return dieSource(dieSourceContext);
  return ShuffledDie();
}

std::int32_t Roll3d6() {
  const std::int32_t first = RollDie();
  const std::int32_t second = RollDie();
  return first + second + RollDie();
}

std::int32_t RollDice(std::int32_t n) {
  std::int32_t sum = 0;
  for (std::int32_t i = 0; i < n; ++i) sum += RollDie();
  return sum;
}

const DicePoolFaces& DicePool() { return dicePool; }
std::int32_t LastDrawnIndex() { return lastDrawnIndex; }

void SetDieSource(DieSource source, void* context) {
  dieSource = source;
  dieSourceContext = context;
}

}  // namespace tavu
