// The result a contest's roll log row shows: who won, then how each side did.
#pragma once

#include <string>

#include "core/rules/contest_rules.h"

namespace tavu {

class TextSource;

// A quick contest's row names the side its crown stands over and by how much, or a
// tie, and then the window's text of how both sides did; a regular contest's text
// already names the winner of the round, or says to roll again.
std::string ContestRowText(const TextSource& texts, const ContestOutcome& outcome);

}  // namespace tavu
