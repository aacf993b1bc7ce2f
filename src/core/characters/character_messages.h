// The texts that tell the user what became of a character file.
#pragma once

#include <string>
#include <string_view>

#include "core/characters/character_reader.h"
#include "core/characters/weapon_damage.h"

namespace tavu {
class TextSource;
}

namespace tavu::characters {

// Why the named file gave no character; empty when it gave one.
std::string ProblemMessage(const TextSource& texts, const LoadResult& result, std::string_view fileName);
// What the user should know of a file that was read: entries left out and a newer
// format; empty when there is nothing to say. One line per note.
std::string ReadingNotes(const TextSource& texts, const Character& character, std::string_view fileName);
// What a weapon's damage left out, for the window's message line; empty when nothing.
std::string DamageLeftOutMessage(const TextSource& texts, const WeaponDamage& damage);
// Which type stands in for one the damage window has not; empty when the type was exact.
std::string DamageApproximatedMessage(const TextSource& texts, const WeaponDamage& damage);

}  // namespace tavu::characters
