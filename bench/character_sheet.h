// A character-sheet file as a long-kept character's looks: attributes, a few hundred
// skills in nested groups, weapons in equipment and traits, and an embedded portrait
// that brings it to the size asked for.
#pragma once

#include <cstddef>
#include <string>

namespace tavu::bench {

std::string CharacterSheet(const std::string& name, std::size_t bytes);

}  // namespace tavu::bench
