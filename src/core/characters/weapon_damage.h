// A weapon's damage text ("3d+7 cr", "2d+1(2) pi+") turned into what the damage window
// takes: a dice line and, when the text is nothing more, a damage type.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavu::characters {

// The damage window's types, by their index in its list.
enum class DamageType { Cutting = 0, Impaling = 1, Crushing = 2, Piercing = 3, LargePiercing = 4 };

// Why part of the text was not taken.
enum class LeftOutReason {
  Nothing,
  NoDice,         // the text does not start with a dice line ("Spcl.", "sw+1 cut")
  ArmourDivisor,  // "(2)", "(0.5)"
  UnknownType,    // a type the damage window has not ("burn", "tox", "fat")
  ExtraText,      // more after the type ("cr ex", "cut + follow-up 1d burn")
};

struct WeaponDamage {
  std::string diceLine;            // "3d+7", "1d-4", "2d"; empty when the text has none
  std::optional<DamageType> type;  // set only when nothing was left out
  LeftOutReason reason = LeftOutReason::Nothing;
  std::string leftOut;  // the part not taken, trimmed, as written in the text
  // A type the window has not, taken as the nearest it has ("pi-" as Piercing, "pi++" as
  // Large piercing), as written; empty when the type was taken as it is.
  std::string approximated;

  friend bool operator==(const WeaponDamage&, const WeaponDamage&) = default;
};

// cr, cut, imp, pi-, pi, pi+ and pi++ are taken (in any case), pi- and pi++ as the nearest
// type and named; an armour divisor, any other type or anything after the type leaves the
// type out too and is named.
WeaponDamage MapWeaponDamage(std::string_view text);

}  // namespace tavu::characters
