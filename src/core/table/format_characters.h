// Invisible format characters in a peer's text (direction marks and overrides, zero-width
// spaces, tags) can make one name look like another ("\u202EMG" shows as "GM"): each is
// replaced with a visible stand-in, so what a row shows is what it holds.
#pragma once

#include <string>
#include <string_view>

namespace tavu {

// The text with every Unicode format character (and the line and paragraph separators)
// replaced by U+FFFD. The joiners U+200C and U+200D stay: scripts and emoji need them,
// and they reorder nothing. The text is valid UTF-8 (as the reader checks).
std::string NeutraliseFormatCharacters(std::string_view text);

}  // namespace tavu
