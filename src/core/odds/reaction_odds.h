// The odds of each band of the reaction table for one adjustment.
#pragma once

#include <array>
#include <string>

#include "core/rules/reaction_rules.h"

namespace tavu {

class TextSource;

// Chance of each band, from the lowest (index as ReactionBandIndex).
using ReactionOdds = std::array<double, kReactionBandCount>;

ReactionOdds OddsOfReaction(int adjustment);
// The band an adjusted roll n fell into and that band's chance.
std::string ReactionBandOddsText(const TextSource& texts, const ReactionOdds& odds, int n);

}  // namespace tavu
