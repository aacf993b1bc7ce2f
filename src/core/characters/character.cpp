// A character as read from a character-sheet file.
#include "core/characters/character.h"

#include <algorithm>

namespace tavu::characters {

const Attribute* FindAttribute(const Character& character, std::string_view id) {
  const auto found = std::ranges::find(character.attributes, id, &Attribute::id);
  return found == character.attributes.end() ? nullptr : &*found;
}

}  // namespace tavu::characters
