// Dice rolled by hand, in words: what the faces field asks for, and why it refused an
// entry.
#pragma once

#include <cstdint>
#include <string>

#include "core/engine/typed_faces.h"

namespace tavu {

class TextSource;

// "Type the faces of your 3 dice, 1 to 6 each:", or the total for many dice.
std::string TypedFacesPrompt(const TextSource& texts, std::int32_t dice);
// The word for a refused entry of faces for `dice` dice; empty for none.
std::string TypedProblemText(const TextSource& texts, const TypedFaces& read, std::int32_t dice);

}  // namespace tavu
