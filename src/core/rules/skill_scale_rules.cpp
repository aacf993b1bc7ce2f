/*
 * Clamps a value to its scale and spaces labels down from 11; skill 10 sits at 144.
 */
#include "core/rules/skill_scale_rules.h"

#include <algorithm>

namespace tavu {

int SkillMarkTop(int value) {
  const int c = std::clamp(value, kSkillMinimum, kSkillMaximum);
  return (kSkillMaximum - c) * 180 / 27 + 11;
}

int DefenceMarkTop(int value) {
  const int c = std::clamp(value, 3, 18);
  return (18 - c) * 12 + 11;
}

}  // namespace tavu
