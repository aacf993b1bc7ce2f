// Geometry of the skill slider's 3 .. 30 scale and the defence window's 3 .. 18 scale.
#pragma once

namespace tavu {

inline constexpr int kSkillMinimum = 3;
inline constexpr int kSkillMaximum = 30;

// The track bar runs from 3 at the top to 30 at the bottom; the user sees 33 - position.
constexpr int SliderValueOf(int position) { return kSkillMinimum + kSkillMaximum - position; }
constexpr int SliderPositionOf(int value) { return kSkillMinimum + kSkillMaximum - value; }

// Top of a mark label for the value, clamped to 3 .. 30: 30 -> 11, 3 -> 191.
int SkillMarkTop(int value);
// Top of a mark label on the 3 .. 18 scale, clamped: 18 -> 11, 3 -> 191.
int DefenceMarkTop(int value);

}  // namespace tavu
