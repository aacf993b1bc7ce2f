// Fuzzes the character-sheet reader, the mapping of the damage texts it finds and the
// messages about what it read.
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
  for (const auto& node : nodes) total += node.name.size() + node.rsl.size() + Walk(node.children);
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
    total += ReadingNotes(texts, character, "fuzz.gcs").size() + Walk(character.skills);
    for (const Weapon& weapon : character.weapons) {
      const WeaponDamage damage = MapWeaponDamage(weapon.damage);
      total += DamageLeftOutMessage(texts, damage).size() + damage.diceLine.size();
    }
  }
  return total == static_cast<std::size_t>(-1) ? 1 : 0;
}
