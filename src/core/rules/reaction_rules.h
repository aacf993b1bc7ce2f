// Reaction table: the band of an adjusted 3d6 reaction roll, its texts and its colour.
#pragma once

#include "core/colour_settings.h"

namespace tavu {

struct ReactionBand {
  int upTo;  // highest n of the band (the last band is open upwards)
  int verdictText;
  int descriptionText;
  ResultCategory category;
};

inline constexpr int kReactionBandCount = 8;

// The band an adjusted roll n falls into; the first and last bands are open-ended.
const ReactionBand& ReactionBandOf(int n);
// Bands counted from the lowest, 0 .. 7.
int ReactionBandIndex(int n);
const ReactionBand& ReactionBandAt(int index);
ResultCategory ReactionCategory(int n);
// The colour the settings hold for the band's category.
ColourValue ReactionColour(const ColourSettings& colours, int n);

}  // namespace tavu
