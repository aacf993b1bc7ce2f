// The texts that tell the user what became of a character file.
#include "core/characters/character_messages.h"

namespace tavu::characters {

std::string ProblemMessage(const TextSource&, const LoadResult&, std::string_view) { return {}; }

std::string ReadingNotes(const TextSource&, const Character&, std::string_view) { return {}; }

std::string DamageLeftOutMessage(const TextSource&, const WeaponDamage&) { return {}; }

}  // namespace tavu::characters
