// The value a roll is judged against: the window's own value plus the modifiers in
// force, held to the range the rule accepts.
#pragma once

#include <vector>

#include "core/modifiers/modifier.h"

namespace tavu {

struct EffectiveValue {
  int base = 0;
  int sum = 0;    // base plus every modifier, before the rule's range
  int value = 0;  // what the roll is judged against
  bool clamped = false;
};

// `minimum` .. `maximum`: the rule's range, which the base is assumed to lie in.
EffectiveValue EffectiveOf(int base, const std::vector<Modifier>& modifiers, int minimum, int maximum);

}  // namespace tavu
