// Reading a character-sheet file into a Character.
#include "core/characters/character_reader.h"

namespace tavu::characters {

LoadResult ReadCharacter(std::string_view) { return {Problem::NotJson, 0, {}, std::nullopt}; }

LoadResult ReadCharacterFile(const std::filesystem::path&) { return {Problem::Missing, 0, {}, std::nullopt}; }

}  // namespace tavu::characters
