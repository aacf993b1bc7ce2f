/*
 * Compares two success rolls, each judged by JudgeSuccessRoll, and fills a ContestOutcome that
 * ContestText later turns into words. Both contest kinds pick their text by the same offset of who
 * succeeded and keep the same 64-bit margins; they differ only in how the crowns are given.
 */
#include "core/rules/contest_rules.h"

#include <cstdlib>

#include "core/rules/success_rules.h"
#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"

namespace tavu {
namespace {

// 0 both succeed, 1 only side 1, 2 only side 2, 3 both fail: the offset of the text.
int SuccessCase(int skill1, int roll1, int skill2, int roll2) {
  const bool s1 = IsSuccess(JudgeSuccessRoll(skill1, roll1));
  const bool s2 = IsSuccess(JudgeSuccessRoll(skill2, roll2));
  if (s1 && s2) return 0;
  if (s1) return 1;
  if (s2) return 2;
  return 3;
}

}  // namespace

ContestOutcome QuickContest(int skill1, int roll1, int skill2, int roll2) {
  ContestOutcome outcome;
  outcome.kind = ContestKind::Quick;
  outcome.textNumber = text::kQuickContestBase + SuccessCase(skill1, roll1, skill2, roll2);
  // Margins are skill - roll in 64 bits, so extreme skills cannot overflow.
  outcome.margin1 = std::int64_t{skill1} - roll1;
  outcome.margin2 = std::int64_t{skill2} - roll2;
  // Equal margins crown neither side.
  outcome.crown1 = outcome.margin1 > outcome.margin2;
  outcome.crown2 = outcome.margin2 > outcome.margin1;
  return outcome;
}

ContestOutcome RegularContest(int skill1, int roll1, int skill2, int roll2) {
  ContestOutcome outcome;
  outcome.kind = ContestKind::Regular;
  const int which = SuccessCase(skill1, roll1, skill2, roll2);
  outcome.textNumber = text::kRegularContestBase + which;
  outcome.margin1 = std::int64_t{skill1} - roll1;
  outcome.margin2 = std::int64_t{skill2} - roll2;
  // Both succeeding or both failing leaves both crowns off.
  outcome.crown1 = which == 1;
  outcome.crown2 = which == 2;
  return outcome;
}

std::string ContestText(const TextSource& texts, const ContestOutcome& outcome) {
  if (outcome.kind == ContestKind::Regular) return texts.Text(outcome.textNumber);
  std::string text = FormatText(texts.Text(outcome.textNumber), {outcome.margin1, outcome.margin2});
  // The difference is |margin1 - margin2|; margins 3 and 1 add a difference of 2.
  text += FormatText(texts.Text(text::kQuickContestDifference),
                     {static_cast<std::int64_t>(std::llabs(outcome.margin1 - outcome.margin2))});
  if (outcome.margin1 == outcome.margin2) text += texts.Text(text::kQuickContestTie);
  return text;
}

std::string ContestHeader(int roll1, int roll2) {
  // Rolls 9 and 13 give "9:13\n".
  return std::to_string(roll1) + ":" + std::to_string(roll2) + "\n";
}

}  // namespace tavu
