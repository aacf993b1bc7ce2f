/*
 * Decides which tool windows each kind of character entry can go to, default first, and builds the
 * names of skills and weapons, joining a specialization or usage to the base name through one text
 * template.
 */
#include "ui/characters/character_entry.h"

#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"

namespace tavu {
namespace {

QString Filled(const TextSource& texts, int number, const std::string& first, const std::string& second) {
  return QString::fromStdString(FormatText(texts.Text(number), {first, second}));
}

}  // namespace

std::vector<EntryAction> ActionsOf(const CharacterEntry& entry) {
  switch (entry.kind) {
    case EntryKind::Attribute:
      if (entry.isHT)
        return {EntryAction::DamageHT, EntryAction::Check, EntryAction::ContestLeft,
                EntryAction::ContestRight};
      return {EntryAction::Check, EntryAction::ContestLeft, EntryAction::ContestRight};
    case EntryKind::Skill:
      return {EntryAction::Check, EntryAction::ContestLeft, EntryAction::ContestRight};
    case EntryKind::Dodge:
      return {EntryAction::Dodge};
    case EntryKind::Weapon: {
      std::vector<EntryAction> actions{EntryAction::Attack};
      // A weapon without a parry or block value never offers that defence, so neither its menu nor
      // its default can ask for a value it lacks.
      if (entry.weapon.parryValue) actions.push_back(EntryAction::Parry);
      if (entry.weapon.blockValue) actions.push_back(EntryAction::Block);
      return actions;
    }
  }
  // An empty list for a kind outside the four handled.
  return {};
}

QString SkillName(const TextSource& texts, const characters::SkillNode& skill) {
  if (skill.specialization.empty()) return QString::fromStdString(skill.name);
  return Filled(texts, text::kCharacterSpecialized, skill.name, skill.specialization);
}

QString WeaponName(const TextSource& texts, const characters::Weapon& weapon) {
  if (weapon.usage.empty()) return QString::fromStdString(weapon.item);
  return Filled(texts, text::kCharacterSpecialized, weapon.item, weapon.usage);
}

}  // namespace tavu
