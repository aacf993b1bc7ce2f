#include "core/modifiers/effective_value.h"

#include <algorithm>

namespace tavu {

EffectiveValue EffectiveOf(int base, const std::vector<Modifier>& modifiers, int minimum, int maximum) {
  EffectiveValue effective;
  effective.base = base;
  effective.sum = base;
  // Each value is bounded and the list is short, so the sum cannot overflow.
  for (const Modifier& modifier : modifiers) effective.sum += modifier.value;
  effective.value = std::clamp(effective.sum, minimum, maximum);
  effective.clamped = effective.value != effective.sum;
  return effective;
}

}  // namespace tavu
