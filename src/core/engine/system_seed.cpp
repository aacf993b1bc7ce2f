#include "core/engine/system_seed.h"

#include <chrono>
#include <exception>
#include <random>

namespace tavu {
namespace {

// SplitMix64's finaliser: spreads every bit of the input over the result.
std::uint64_t Mixed(std::uint64_t value) {
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
  return value ^ (value >> 31);
}

std::uint32_t FallbackSeed() {
  const auto now =
      static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  const int onTheStack = 0;
  const auto stack = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&onTheStack));
  const auto code = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&FallbackSeed));
  return static_cast<std::uint32_t>(Mixed(now ^ Mixed(stack ^ Mixed(code))));
}

}  // namespace

std::uint32_t SystemSeed() {
  try {
    std::random_device source;  // getrandom on Linux, the system's cryptographic source on Windows
    // A source that says it has no entropy is a fixed sequence in disguise.
    if (source.entropy() > 0) return static_cast<std::uint32_t>(source());
  } catch (const std::exception&) {
    // no random device at all
  }
  return FallbackSeed();
}

}  // namespace tavu
