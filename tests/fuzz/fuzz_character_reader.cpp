// Fuzzes the character-sheet reader, the values it hands to the windows, the mapping of
// the damage texts it finds and the messages about what it read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/characters/character_messages.h"
#include "core/characters/character_reader.h"
#include "core/characters/weapon_damage.h"
#include "textlib/text_source.h"

namespace {

// Texts that are templates with every kind of conversion, so the messages are filled.
class TemplateTexts : public tavu::TextSource {
 public:
  std::string Text(int) const override { return "%s %d %s %d %%"; }
};

std::size_t Walk(const std::vector<tavu::characters::SkillNode>& nodes) {
  std::size_t total = 0;
  for (const auto& node : nodes)
    total += node.name.size() + node.rsl.size() + static_cast<std::size_t>(node.level) + Walk(node.children);
  return total;
}

// The values the characters page hands to the windows, so each conversion is reached.
std::size_t WindowValues(const tavu::characters::Character& character) {
  std::size_t total = static_cast<std::size_t>(character.dodge.value_or(0));
  for (const auto& attribute : character.attributes) total += static_cast<std::size_t>(attribute.level);
  for (const auto& weapon : character.weapons)
    total += static_cast<std::size_t>(weapon.level) +
             static_cast<std::size_t>(weapon.parryValue.value_or(0)) +
             static_cast<std::size_t>(weapon.blockValue.value_or(0));
  return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavu::characters;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TemplateTexts texts;
  const LoadResult result = ReadCharacter(text);
  std::size_t total = ProblemMessage(texts, result, "fuzz.gcs").size();
  total += MapWeaponDamage(text).leftOut.size();
  if (result.character) {
    const Character& character = *result.character;
    total +=
        ReadingNotes(texts, character, "fuzz.gcs").size() + Walk(character.skills) + WindowValues(character);
    for (const Weapon& weapon : character.weapons) {
      const WeaponDamage damage = MapWeaponDamage(weapon.damage);
      total += DamageLeftOutMessage(texts, damage).size() + damage.diceLine.size();
    }
  }
  return total == static_cast<std::size_t>(-1) ? 1 : 0;
}
