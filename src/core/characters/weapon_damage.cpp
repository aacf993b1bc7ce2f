// A weapon's damage text turned into a dice line and a damage type.
#include "core/characters/weapon_damage.h"

namespace tavu::characters {

WeaponDamage MapWeaponDamage(std::string_view text) {
  return {{}, std::nullopt, LeftOutReason::NoDice, std::string(text)};
}

}  // namespace tavu::characters
