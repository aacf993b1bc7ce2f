// Character-sheet files made to a size, for the benchmark and the tests of the characters
// window: a full character whose bulk is either an embedded portrait, as real files'
// is, or entries (skills in containers, items with weapons, traits). Plain C++ with no Qt,
// so the benchmark program builds the same files.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace tavu::test {

enum class CharacterBulk {
  Portrait,  // a few dozen entries and a base64 portrait filling the rest
  Entries,   // entries until the size is reached, no portrait
};

namespace character_file_maker {

inline std::string Skill(std::size_t n) {
  const std::string number = std::to_string(n);
  return R"({"id": "S)" + number + R"(", "type": "skill", "name": "Skill )" + number +
         R"(", "specialization": "Kind )" + std::to_string(n % 7) +
         R"(", "difficulty": "dx/a", "points": 4,)" + R"( "calc": {"level": )" + std::to_string(8 + n % 10) +
         R"(, "rsl": "DX+)" + std::to_string(n % 4) + R"("}})";
}

// A container of `count` skills numbered from `first`.
inline std::string SkillContainer(std::size_t first, std::size_t count) {
  std::string text =
      R"({"type": "skill_container", "name": "Group )" + std::to_string(first) + R"(", "children": [)";
  for (std::size_t n = first; n < first + count; ++n) text += (n == first ? "" : ", ") + Skill(n);
  return text + "]}";
}

inline std::string Item(std::size_t n) {
  const std::string number = std::to_string(n);
  const std::string level = std::to_string(9 + n % 8);
  return R"({"id": "E)" + number + R"(", "type": "equipment", "description": "Weapon )" + number +
         R"(", "quantity": 1, "value": 50, "weight": "3 lb", "weapons": [)" +
         R"({"type": "melee_weapon", "usage": "Swung", "calc": {"level": )" + level + R"(, "damage": "2d+)" +
         std::to_string(n % 5) + R"( cut", "parry": "9", "block": "No"}}, )" +
         R"({"type": "melee_weapon", "usage": "Thrust", "calc": {"level": )" + level +
         R"(, "damage": "1d+1(2) pi+", "parry": "9", "block": "No"}}]})";
}

inline std::string Trait(std::size_t n) {
  return R"({"id": "T)" + std::to_string(n) + R"(", "type": "trait", "name": "Trait )" + std::to_string(n) +
         R"(", "base_points": 5, "notes": "Taken from the character's background."})";
}

inline std::string Attributes() {
  std::string text = R"("attributes": [)";
  const char* ids[] = {"st", "dx", "iq", "ht", "will", "per", "hp", "fp", "basic_speed", "basic_move"};
  for (std::size_t i = 0; i < std::size(ids); ++i) {
    text += (i == 0 ? "" : ", ") + std::string(R"({"attr_id": ")") + ids[i] +
            R"(", "adj": 1, "calc": {"value": )" + std::to_string(10 + i % 4) + R"(, "points": 10}})";
  }
  return text + "]";
}

}  // namespace character_file_maker

// A version 5 character file of about `bytes` bytes.
inline std::string MakeCharacterFile(std::size_t bytes, CharacterBulk bulk) {
  using namespace character_file_maker;
  const std::size_t groupSize = 12;
  std::string skills, items, traits;
  std::size_t groups = 0, itemCount = 0, traitCount = 0;
  const auto size = [&] { return skills.size() + items.size() + traits.size(); };
  const auto addGroup = [&] {
    skills += (groups == 0 ? "" : ", ") + SkillContainer(groups * groupSize, groupSize);
    ++groups;
  };
  const auto addItem = [&] {
    items += (itemCount == 0 ? "" : ", ") + Item(itemCount);
    ++itemCount;
  };
  const auto addTrait = [&] {
    traits += (traitCount == 0 ? "" : ", ") + Trait(traitCount);
    ++traitCount;
  };
  for (int i = 0; i < 4; ++i) addGroup();
  for (int i = 0; i < 10; ++i) addItem();
  for (int i = 0; i < 10; ++i) addTrait();
  while (bulk == CharacterBulk::Entries && size() < bytes) {
    addGroup();
    addItem();
    addItem();
    addTrait();
  }
  std::string text = R"({"version": 5, "id": "bench-character", "total_points": 250, "profile": {"name": )"
                     R"("Made To Size", "player_name": "Bench")";
  if (bulk == CharacterBulk::Portrait) {
    text += R"(, "portrait": ")";
    const std::size_t used = text.size() + size() + 400;
    const std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; used + i < bytes; ++i) text += alphabet[(i * 7 + i / 64) % alphabet.size()];
    text += '"';
  }
  text += "}, " + Attributes() + R"(, "traits": [)" + traits + R"(], "skills": [)" + skills +
          R"(], "equipment": [)" + items +
          R"(], "calc": {"swing": "2d", "thrust": "1d", "dodge": [9, 8, 7, 6, 5]}})";
  return text;
}

}  // namespace tavu::test
