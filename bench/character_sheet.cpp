/*
 * Builds the JSON text of a character sheet at the requested size. A fixed skeleton holds a
 * profile with an empty portrait, six attributes, 200 skills in 10 groups of 20, and 16 weapons
 * (12 in equipment, 4 in traits). Filler characters are then inserted inside the portrait's quotes
 * until the text is exactly `bytes` long. When the skeleton alone is already at least `bytes`, it
 * is returned unpadded and so longer than asked.
 */
#include "character_sheet.h"

namespace tavu::bench {
namespace {

// Skill n cycles through 7 specializations, levels 8 to 19 and DX+0 to DX+3. For example, n = 25
// gives Field 4, level 9 and DX+1.
std::string Skill(int n) {
  return R"({"type": "skill", "name": "Skill )" + std::to_string(n) + R"(", "specialization": "Field )" +
         std::to_string(n % 7) + R"(", "calc": {"level": )" + std::to_string(8 + n % 12) +
         R"(, "rsl": "DX+)" + std::to_string(n % 4) + R"("}})";
}

std::string Weapon(int n) {
  return R"({"name": "Weapon )" + std::to_string(n) +
         R"(", "weapons": [{"usage": "Swung", "calc": {"level": 14, "damage": "2d+1 cut", "parry": "10", "block": "No"}},)"
         R"( {"usage": "Thrust", "calc": {"level": 14, "damage": "1d+2 imp", "parry": "10", "block": "No"}}]})";
}

}  // namespace

std::string CharacterSheet(const std::string& name, std::size_t bytes) {
  std::string json =
      R"({"version": 5, "profile": {"name": ")" + name + R"(", "player_name": "Bench", "portrait": ")";
  // The offset just inside the portrait's opening quote. The filler is inserted there and contains
  // no quotes, so the JSON stays well formed.
  const std::size_t portraitAt = json.size();
  json += R"("}, "attributes": [)";
  const char* ids[] = {"st", "dx", "iq", "ht", "will", "per"};
  for (int i = 0; i < 6; ++i) {
    if (i > 0) json += ", ";
    json +=
        R"({"attr_id": ")" + std::string(ids[i]) + R"(", "calc": {"value": )" + std::to_string(10 + i) + "}}";
  }
  json += R"(], "skills": [)";
  for (int group = 0; group < 10; ++group) {
    if (group > 0) json += ", ";
    json += R"({"type": "skill_container", "name": "Group )" + std::to_string(group) + R"(", "children": [)";
    for (int i = 0; i < 20; ++i) json += (i > 0 ? ", " : "") + Skill(group * 20 + i);
    json += "]}";
  }
  json += R"(], "equipment": [)";
  for (int i = 0; i < 12; ++i) json += (i > 0 ? ", " : "") + Weapon(i);
  json += R"(], "traits": [)";
  for (int i = 12; i < 16; ++i) json += (i > 12 ? ", " : "") + Weapon(i);
  json += R"(], "calc": {"dodge": [9, 8, 7, 6, 5]}})";
  // The rest is the portrait, base64 as the sheet program embeds it.
  if (json.size() < bytes) {
    std::string portrait(bytes - json.size(), 'A');
    // Filler characters come from the base64 alphabet at index (i*7 + i/64) % 64. For example, i =
    // 0 gives 'A', i = 1 gives 'H', and i = 64 gives (448 + 1) % 64 = 1, which is 'B'.
    for (std::size_t i = 0; i < portrait.size(); ++i)
      portrait[i] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[(i * 7 + i / 64) % 64];
    // The filler is bytes - json.size() long, so after insertion the text is exactly `bytes` long.
    json.insert(portraitAt, portrait);
  }
  return json;
}

}  // namespace tavu::bench
