/*
 * Computes reaction odds by adding the adjustment to every three-dice total and counting the
 * outcomes that land in each band by ReactionBandIndex. ReactionBandOddsText names the band of a
 * given reaction number by its verdict text, with that band's chance.
 */
#include "core/odds/reaction_odds.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/odds/dice_sums.h"
#include "core/odds/percent_text.h"
#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"

namespace tavu {
namespace {}  // namespace

ReactionOdds OddsOfReaction(int adjustment) {
  std::array<int, kReactionBandCount> ways{};
  for (const ThreeDiceTotal& roll : kThreeDiceTotals) {
    // Any adjustment at all reads as a band: the sum is held within the integers.
    const std::int64_t n = std::clamp<std::int64_t>(std::int64_t{adjustment} + roll.total, INT_MIN, INT_MAX);
    ways[static_cast<std::size_t>(ReactionBandIndex(static_cast<int>(n)))] += roll.ways;
  }
  ReactionOdds odds{};
  // Each band's count of outcomes over 216; a band no total reaches gets 0.
  for (std::size_t band = 0; band < odds.size(); ++band) odds[band] = ways[band] / double{kThreeDiceOutcomes};
  return odds;
}

std::string ReactionBandOddsText(const TextSource& texts, const ReactionOdds& odds, int n) {
  // The band is found from `n` alone, and its chance is looked up in `odds` by that band's index.
  const int band = ReactionBandIndex(n);
  const NumberFormat numbers = NumberFormatOf(texts);
  return FormatText(texts.Text(text::kReactionOdds),
                    {texts.Text(ReactionBandAt(band).verdictText),
                     PercentText(odds[static_cast<std::size_t>(band)], numbers)});
}

}  // namespace tavu
