/*
 * Builds a contest's roll log text: a regular contest reuses ContestText as it is, while a quick
 * contest gets a winner or tie line, a line break, then its margins text.
 */
#include "core/rolllog/contest_row.h"

#include <cstdlib>

#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"

namespace tavu {

std::string ContestRowText(const TextSource& texts, const ContestOutcome& outcome) {
  if (outcome.kind == ContestKind::Regular) return ContestText(texts, outcome);
  // The lead is the gap between the two margins whatever their signs; margins 5 and 2 give 3, and
  // -1 and 4 give 5.
  const std::int64_t lead = std::llabs(outcome.margin1 - outcome.margin2);
  const std::string winner = outcome.crown1   ? FormatText(texts.Text(text::kRollLogLeftWins), {lead})
                             : outcome.crown2 ? FormatText(texts.Text(text::kRollLogRightWins), {lead})
                                              : texts.Text(text::kRollLogTie);
  return winner + '\n' + FormatText(texts.Text(outcome.textNumber), {outcome.margin1, outcome.margin2});
}

}  // namespace tavu
