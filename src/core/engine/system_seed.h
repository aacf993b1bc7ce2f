// The dice pool's seed from the system's random source, so that no one can find it from
// the time a Tavu started, and two Tavus started together roll different dice.
#pragma once

#include <cstdint>

namespace tavu {

// A seed over the whole 32 bits from the system's random source; should that fail, the
// finest clock mixed with where the program was loaded, which still differ between
// processes.
std::uint32_t SystemSeed();

}  // namespace tavu
