/*
 * Judges a three-dice roll against a skill, with the natural-roll criticals checked before the
 * margin rules. The verdict then gives a text number, a text filled with the margin, and a colour
 * category.
 */
#include "core/rules/success_rules.h"

#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"

namespace tavu {

SuccessVerdict JudgeSuccessRoll(int skill, int roll) {
  // Order decides overlaps: 18 fails critically at any skill, while a 17 against skill 16 falls
  // through to become an ordinary failure.
  if (roll == 3 || roll == 4) return SuccessVerdict::RollCriticalSuccess;
  if (roll == 18) return SuccessVerdict::RollCriticalFailure;
  if (roll == 17 && skill < 16) return SuccessVerdict::RollCriticalFailure;
  if (roll == 6 && skill >= 16) return SuccessVerdict::RollCriticalSuccess;
  if (roll == 5 && skill >= 15) return SuccessVerdict::RollCriticalSuccess;
  // Widened so that extreme skills cannot overflow the subtraction; skill 5 against roll 15 is a
  // margin critical failure.
  if (static_cast<long long>(roll) - skill >= 10) return SuccessVerdict::MarginCriticalFailure;
  if (skill >= roll) return SuccessVerdict::OrdinarySuccess;
  return SuccessVerdict::OrdinaryFailure;
}

bool IsSuccess(SuccessVerdict verdict) {
  return verdict == SuccessVerdict::OrdinarySuccess || verdict == SuccessVerdict::RollCriticalSuccess;
}

std::string VerdictText(const TextSource& texts, int skill, int roll) {
  const SuccessVerdict verdict = JudgeSuccessRoll(skill, roll);
  // Depends on the enumerator values matching the text offsets.
  std::string text = texts.Text(text::kVerdictBase + static_cast<int>(verdict));
  if (verdict == SuccessVerdict::OrdinaryFailure || verdict == SuccessVerdict::OrdinarySuccess)
    return FormatText(text, {std::int64_t{Margin(skill, roll)}});
  return text;
}

ResultCategory CategoryOf(SuccessVerdict verdict) {
  switch (verdict) {
    case SuccessVerdict::MarginCriticalFailure:
    case SuccessVerdict::RollCriticalFailure:
      return ResultCategory::CriticalFailure;
    case SuccessVerdict::OrdinaryFailure:
      return ResultCategory::Failure;
    case SuccessVerdict::OrdinarySuccess:
      return ResultCategory::Success;
    case SuccessVerdict::RollCriticalSuccess:
      return ResultCategory::CriticalSuccess;
  }
  // Reached only by a value outside the enumeration.
  return ResultCategory::Normal;
}

ResultCategory VerdictCategory(int skill, int roll) { return CategoryOf(JudgeSuccessRoll(skill, roll)); }

}  // namespace tavu
