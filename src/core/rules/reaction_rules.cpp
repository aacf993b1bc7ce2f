#include "core/rules/reaction_rules.h"

#include <array>
#include <climits>

namespace tavu {
namespace {

constexpr std::array<ReactionBand, kReactionBandCount> kReactionBands = {{
    {0, 11306, 11207, ResultCategory::CriticalFailure},
    {3, 11300, 11200, ResultCategory::CriticalFailure},
    {6, 11301, 11201, ResultCategory::Failure},
    {9, 11302, 11202, ResultCategory::Failure},
    {12, 11303, 11203, ResultCategory::Success},
    {15, 11304, 11204, ResultCategory::Success},
    {18, 11305, 11205, ResultCategory::CriticalSuccess},
    {INT_MAX, 11307, 11208, ResultCategory::CriticalSuccess},
}};

}  // namespace

const ReactionBand& ReactionBandOf(int n) { return ReactionBandAt(ReactionBandIndex(n)); }

int ReactionBandIndex(int n) {
  for (int index = 0; index < kReactionBandCount; ++index)
    if (n <= kReactionBands[static_cast<std::size_t>(index)].upTo) return index;
  return kReactionBandCount - 1;
}

const ReactionBand& ReactionBandAt(int index) {
  const int inRange = index < 0 ? 0 : (index >= kReactionBandCount ? kReactionBandCount - 1 : index);
  return kReactionBands[static_cast<std::size_t>(inRange)];
}

ResultCategory ReactionCategory(int n) { return ReactionBandOf(n).category; }

ColourValue ReactionColour(const ColourSettings& colours, int n) { return ColourOf(colours, ReactionCategory(n)); }

}  // namespace tavu
