/*
 * Places an adjusted reaction roll in one of eight bands by the first upper bound that reaches it.
 * Each band carries its verdict and description text numbers and a result category, and the colour
 * is the one the settings hold for that category.
 */
#include "core/rules/reaction_rules.h"

#include <array>
#include <climits>

#include "core/text_ids.h"

namespace tavu {
namespace {

constexpr int V(int n) { return text::kReactionVerdictBase + n; }
constexpr int D(int n) { return text::kReactionDescriptionBase + n; }

// Sorted by upTo so that a linear search finds the band: n = 7 passes 0, 3 and 6 and stops in the
// band up to 9, index 3.
constexpr std::array<ReactionBand, kReactionBandCount> kReactionBands = {{
    {0, V(6), D(7), ResultCategory::CriticalFailure},
    {3, V(0), D(0), ResultCategory::CriticalFailure},
    {6, V(1), D(1), ResultCategory::Failure},
    {9, V(2), D(2), ResultCategory::Failure},
    {12, V(3), D(3), ResultCategory::Success},
    {15, V(4), D(4), ResultCategory::Success},
    {18, V(5), D(5), ResultCategory::CriticalSuccess},
    {INT_MAX, V(7), D(8), ResultCategory::CriticalSuccess},
}};

}  // namespace

const ReactionBand& ReactionBandOf(int n) { return ReactionBandAt(ReactionBandIndex(n)); }

int ReactionBandIndex(int n) {
  for (int index = 0; index < kReactionBandCount; ++index)
    if (n <= kReactionBands[static_cast<std::size_t>(index)].upTo) return index;
  // Only reached when no bound holds n; with INT_MAX as the last bound every int is placed before
  // this.
  return kReactionBandCount - 1;
}

const ReactionBand& ReactionBandAt(int index) {
  // An index below 0 gives the first band, and 8 or more gives the last.
  const int inRange = index < 0 ? 0 : (index >= kReactionBandCount ? kReactionBandCount - 1 : index);
  return kReactionBands[static_cast<std::size_t>(inRange)];
}

ResultCategory ReactionCategory(int n) { return ReactionBandOf(n).category; }

ColourValue ReactionColour(const ColourSettings& colours, int n) {
  return ColourOf(colours, ReactionCategory(n));
}

}  // namespace tavu
