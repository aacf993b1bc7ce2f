// The character held by a parsed character-sheet file, taken from the values the
// character-sheet program computed; entries without them are left out and counted.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/characters/character.h"

namespace tavu::characters {

// Whether the object has any of a character's parts (profile, attributes, lists).
bool HasCharacterParts(const nlohmann::json& root);
// Name, player, attributes, Dodge, skills and weapons, and the count of entries left
// out; the version fields are the caller's.
Character CharacterFromJson(const nlohmann::json& root);

}  // namespace tavu::characters
