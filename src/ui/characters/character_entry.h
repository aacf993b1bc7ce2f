// An entry of a character's page that can be put into a tool window (an attribute, a
// skill, Dodge or a weapon), and the windows each kind can go to.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/characters/character.h"

namespace tavu {

class TextSource;

enum class EntryKind { Attribute, Skill, Dodge, Weapon };

// Where an entry's value goes.
enum class EntryAction { Check, ContestLeft, ContestRight, Attack, Parry, Block, Dodge, DamageHT };

struct CharacterEntry {
  EntryKind kind = EntryKind::Skill;
  QString name;               // as the log names it: "Broadsword (Sword)", "HT", "Dodge"
  std::optional<int> level;   // the value rolled against
  bool isHT = false;          // the HT attribute, which also sets the damage window's HT
  characters::Weapon weapon;  // for a weapon
};

// The windows an entry can go to, its default first (double-click and Enter). HT goes
// to the damage window by default; a weapon offers parry and block only when it has them.
std::vector<EntryAction> ActionsOf(const CharacterEntry& entry);
// The name the log and the messages give a skill or a weapon's use.
QString SkillName(const TextSource& texts, const characters::SkillNode& skill);
QString WeaponName(const TextSource& texts, const characters::Weapon& weapon);

}  // namespace tavu
