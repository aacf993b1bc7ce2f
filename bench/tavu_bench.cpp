// Die cost against the floor of the algorithm (1152 bare generator steps), and the
// time of the largest dice count a line may ask for.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "engine/dice_expression.h"
#include "engine/dice_pool.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename Work>
double NanosecondsPer(int repetitions, Work work) {
  const auto start = Clock::now();
  for (int i = 0; i < repetitions; ++i) work();
  const auto elapsed = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
  return elapsed / repetitions;
}

volatile std::int32_t sink = 0;

}  // namespace

int main() {
  tavu::SeedDicePool(1700000000);
  constexpr int kDice = 20000;
  const double floorNs = NanosecondsPer(kDice, [] {
    std::int32_t acc = 0;
    for (int i = 0; i < 1152; ++i) acc ^= tavu::NextRandomValue() % 24;
    sink = acc;
  });
  const double dieNs = NanosecondsPer(kDice, [] { sink = tavu::RollDie(); });
  const std::string largest = std::to_string(tavu::kMaxDiceCount) + "d";
  const double largestNs = NanosecondsPer(20, [&] { sink = tavu::RollExpression(largest).total; });
  std::printf("RollDie: %.0f ns; 1152 generator steps: %.0f ns; ratio %.2f (goal <= 1.3)\n", dieNs, floorNs,
              dieNs / floorNs);
  std::printf("Largest allowed roll (%s): %.2f ms (goal well under 50 ms)\n", largest.c_str(), largestNs / 1e6);
  return 0;
}
