// A character as read from a character-sheet file: the computed values Tavu rolls
// against, taken as the character-sheet program stored them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavu::characters {

// One attribute with its computed value. The file's own ids: st, dx, iq, ht, will and
// per come first in that order, the others follow as the file lists them.
struct Attribute {
  std::string id;    // as in the file: "st", "dx", "basic_speed"…
  std::string name;  // the file's short name for it when it gives one ("Basic Speed"), else empty
  double value = 0;  // computed value; fractional for some ("basic_speed" 5.75)
  std::string text;  // the value written shortest: "12", "5.75"
  int level = 0;     // the value as the windows take it, by the whole-number rule

  friend bool operator==(const Attribute&, const Attribute&) = default;
};

// An entry of the skill list: a container holding others, or a skill or technique.
struct SkillNode {
  bool container = false;
  std::string name;            // the skill's or the container's name
  std::string specialization;  // empty when none
  bool technique = false;
  int level = 0;                    // computed level (skills and techniques; 0 for containers)
  std::string rsl;                  // relative level as the file writes it: "DX+1", "IQ-2", "+3"
  std::vector<SkillNode> children;  // a container's entries, in file order

  friend bool operator==(const SkillNode&, const SkillNode&) = default;
};

// One way of using a weapon, from an item of equipment or a trait.
struct Weapon {
  std::string item;               // the equipment's or trait's name
  std::string usage;              // "Swung", "Thrust", "Thrown"… ; may be empty
  int level = 0;                  // computed skill level with it
  std::string damage;             // as the file writes it: "2d+1 cut", "1d+1(2) pi+"
  std::string parry;              // as written: "10", "9F", "No"; empty when the weapon has none
  std::string block;              // as written: "9", "No"; empty when none
  std::optional<int> parryValue;  // the number the parry text starts with, when it does
  std::optional<int> blockValue;  // the same for block

  friend bool operator==(const Weapon&, const Weapon&) = default;
};

struct Character {
  std::string name;    // profile name; may be empty
  std::string player;  // player's name; empty when the file has none
  std::vector<Attribute> attributes;
  std::optional<int> dodge;  // unencumbered Dodge
  std::vector<SkillNode> skills;
  std::vector<Weapon> weapons;  // equipment's weapons first, then the traits'
  int version = 0;              // the file's format version
  int leftOut = 0;              // entries left out for want of computed values
  int unusable = 0;             // entries left out for values no whole number can hold (1e308)
  bool newerVersion = false;    // saved by a format newer than those known: read what could be read

  friend bool operator==(const Character&, const Character&) = default;
};

// The attribute with the file's id, or nullptr.
const Attribute* FindAttribute(const Character& character, std::string_view id);

}  // namespace tavu::characters
