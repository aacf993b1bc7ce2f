// The three-dice success roll: verdicts, margins, texts and colour categories.
#pragma once

#include <string>

#include "core/colour_settings.h"

namespace tavu {

class TextSource;

// Numbered so that the verdict's text is text::kVerdictBase + verdict.
enum class SuccessVerdict {
  MarginCriticalFailure = 0,
  RollCriticalFailure = 1,
  OrdinaryFailure = 2,
  OrdinarySuccess = 3,
  RollCriticalSuccess = 4,
};

SuccessVerdict JudgeSuccessRoll(int skill, int roll);
bool IsSuccess(SuccessVerdict verdict);
inline int Margin(int skill, int roll) { return skill - roll; }
// Text text::kVerdictBase + verdict, the two ordinary verdicts filled with the margin.
std::string VerdictText(const TextSource& texts, int skill, int roll);
ResultCategory VerdictCategory(int skill, int roll);
ResultCategory CategoryOf(SuccessVerdict verdict);

}  // namespace tavu
