// The character held by a parsed character-sheet file.
#include "core/characters/character_from_json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "core/numbers/whole_number.h"
#include "core/text/outside_text.h"

namespace tavu::characters {

namespace {

using Json = nlohmann::json;

// The attributes Tavu rolls against, first and in this order.
constexpr std::array<std::string_view, 6> kRolledAttributes = {"st", "dx", "iq", "ht", "will", "per"};

// The keys of which a character file has at least one.
constexpr std::array<std::string_view, 7> kCharacterKeys = {"profile", "attributes", "skills", "equipment",
                                                            "traits",  "advantages", "calc"};

// Returns nullptr for a null pointer, a non-object or a missing key. Lookups can therefore be
// chained, as in Member(Member(&root, "calc"), "value"), without checking each step.
const Json* Member(const Json* object, std::string_view key) {
  if (object == nullptr || !object->is_object()) return nullptr;
  const auto found = object->find(key);
  return found == object->end() ? nullptr : &*found;
}

// A member that exists but is not an array counts as absent, so callers only ever loop over lists.
const Json* List(const Json* object, std::string_view key) {
  const Json* list = Member(object, key);
  return list != nullptr && list->is_array() ? list : nullptr;
}

// A text as written, its format characters neutralised so that no name can display as
// another; a number is written as the file has it.
std::string Text(const Json* value) {
  // Null, booleans, objects and lists all give an empty text. A number gives its JSON form, so 12
  // gives "12".
  if (value == nullptr) return {};
  if (value->is_string()) return NeutraliseFormatCharacters(value->get_ref<const std::string&>());
  if (value->is_number()) return value->dump();
  return {};
}

// Integer and fractional JSON numbers both come back as double. A quoted "12" is a string and
// gives nothing.
std::optional<double> Number(const Json* value) {
  if (value == nullptr || !value->is_number()) return std::nullopt;
  return value->get<double>();
}

// A value the windows can take, by the whole-number rule; a number that fails it is
// counted as unusable, a missing one as left out.
std::optional<int> Whole(const Json* value, Character& character) {
  // Each call adds to at most one of the two counts: leftOut when the value is missing or not a
  // number, unusable when WholeNumber refuses it. Each kind of number reaches WholeNumber in its
  // own stored type.
  if (value == nullptr || !value->is_number()) {
    ++character.leftOut;
    return std::nullopt;
  }
  std::optional<int> whole;
  if (value->is_number_unsigned())
    whole = WholeNumber(value->get<std::uint64_t>());
  else if (value->is_number_integer())
    whole = WholeNumber(value->get<std::int64_t>());
  else
    whole = WholeNumber(value->get<double>());
  if (!whole) ++character.unusable;
  return whole;
}

// The whole number a text such as "10", "9F" or "-1" starts with.
std::optional<int> LeadingWhole(std::string_view text) {
  // from_chars takes no leading '+', so one is skipped first. "9F" gives 9 because parsing stops
  // at the F. "-1" gives -1. "No", "" and a lone "+" give nothing, and so does a number too large
  // for int.
  int number = 0;
  const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), number);
  if (error != std::errc() || end == begin) return std::nullopt;
  return number;
}

std::string ShortestText(double value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

// The short name the file's own attribute settings give an id, if any.
std::string AttributeName(const Json& root, std::string_view id) {
  // Searched once per attribute read. The first definition whose id matches wins.
  const Json* definitions = List(Member(&root, "settings"), "attributes");
  if (definitions == nullptr) return {};
  for (const Json& definition : *definitions) {
    if (Text(Member(&definition, "id")) == id) return Text(Member(&definition, "name"));
  }
  return {};
}

// "st" gives 0 and "per" gives 5. Any other id gives 6 because find returns the end, so all other
// ids tie.
std::size_t AttributeRank(std::string_view id) {
  return static_cast<std::size_t>(std::ranges::find(kRolledAttributes, id) - kRolledAttributes.begin());
}

std::vector<Attribute> ReadAttributes(const Json& root, Character& character) {
  std::vector<Attribute> attributes;
  const Json* list = List(&root, "attributes");
  if (list == nullptr) return attributes;
  // An entry without an id or a numeric calc.value counts as left out. A value WholeNumber refuses
  // counts as unusable. Neither kind is kept.
  for (const Json& entry : *list) {
    const std::string id = Text(Member(&entry, "attr_id"));
    const std::optional<double> value = Number(Member(Member(&entry, "calc"), "value"));
    if (id.empty() || !value) {
      ++character.leftOut;
      continue;
    }
    const std::optional<int> level = WholeNumber(*value);
    if (!level) {
      ++character.unusable;
      continue;
    }
    attributes.push_back({id, AttributeName(root, id), *value, ShortestText(*value), *level});
  }
  // The sort is stable and all other ids share rank 6, so they keep their file order. For example,
  // basic_speed, dx, st becomes st, dx, basic_speed.
  std::ranges::stable_sort(attributes, {}, [](const Attribute& a) { return AttributeRank(a.id); });
  return attributes;
}

std::optional<int> ReadDodge(const Json& root, Character& character) {
  // Only the first calc.dodge entry is read. A missing or empty list reaches Whole as nullptr and
  // counts once as left out.
  const Json* dodges = List(Member(&root, "calc"), "dodge");
  return Whole(dodges != nullptr && !dodges->empty() ? &dodges->front() : nullptr, character);
}

bool IsContainer(const Json& entry) {
  // A "skill_container" without children is still a container, and it gets no entries.
  return List(&entry, "children") != nullptr || Text(Member(&entry, "type")).ends_with("_container");
}

void ReadSkills(const Json& list, std::vector<SkillNode>& into, Character& character) {
  // A container is always kept, whatever its values, and its entries are read recursively. A skill
  // or technique without a usable level is dropped and counted by Whole. A non-object entry takes
  // the skill path, finds no level, and counts as left out.
  for (const Json& entry : list) {
    SkillNode node;
    node.name = Text(Member(&entry, "name"));
    if (entry.is_object() && IsContainer(entry)) {
      node.container = true;
      if (const Json* children = List(&entry, "children")) ReadSkills(*children, node.children, character);
      into.push_back(std::move(node));
      continue;
    }
    const Json* calc = Member(&entry, "calc");
    const std::optional<int> level = Whole(Member(calc, "level"), character);
    if (!level) continue;
    node.specialization = Text(Member(&entry, "specialization"));
    // Any type other than exactly "technique" counts as a skill.
    node.technique = Text(Member(&entry, "type")) == "technique";
    node.level = *level;
    node.rsl = Text(Member(calc, "rsl"));
    into.push_back(std::move(node));
  }
}

void ReadWeapon(const Json& entry, const std::string& item, std::vector<Weapon>& into, Character& character) {
  const Json* calc = Member(&entry, "calc");
  const std::optional<int> level = Whole(Member(calc, "level"), character);
  // A weapon without a usable level is dropped. Parry and block keep their text and also get a
  // number when the text starts with one.
  if (!level) return;
  Weapon weapon;
  weapon.item = item;
  weapon.usage = Text(Member(&entry, "usage"));
  weapon.level = *level;
  weapon.damage = Text(Member(calc, "damage"));
  weapon.parry = Text(Member(calc, "parry"));
  weapon.block = Text(Member(calc, "block"));
  weapon.parryValue = LeadingWhole(weapon.parry);
  weapon.blockValue = LeadingWhole(weapon.block);
  into.push_back(std::move(weapon));
}

// Items of equipment or traits, each before the items it holds.
void ReadItems(const Json& list, std::vector<Weapon>& into, Character& character) {
  for (const Json& entry : list) {
    std::string item = Text(Member(&entry, "name"));
    // An item without a name takes its description instead.
    if (item.empty()) item = Text(Member(&entry, "description"));
    if (const Json* weapons = List(&entry, "weapons")) {
      for (const Json& weapon : *weapons) ReadWeapon(weapon, item, into, character);
    }
    // Every entry is recursed into, container or not. An item's own weapons therefore come before
    // those of the items it holds.
    if (const Json* children = List(&entry, "children")) ReadItems(*children, into, character);
  }
}

}  // namespace

bool HasCharacterParts(const Json& root) {
  // The key only has to be present: its type is not checked.
  return std::ranges::any_of(kCharacterKeys,
                             [&root](std::string_view key) { return Member(&root, key) != nullptr; });
}

Character CharacterFromJson(const Json& root) {
  Character character;
  const Json* profile = Member(&root, "profile");
  character.name = Text(Member(profile, "name"));
  character.player = Text(Member(profile, "player_name"));
  // ReadAttributes adds its counts to character while it builds a separate vector. Assigning the
  // vector replaces only the attributes, so those counts remain.
  character.attributes = ReadAttributes(root, character);
  character.dodge = ReadDodge(root, character);
  if (const Json* skills = List(&root, "skills")) ReadSkills(*skills, character.skills, character);
  // Weapons come from equipment first, then traits, then advantages. version and newerVersion stay
  // at 0 and false.
  for (const std::string_view key : {"equipment", "traits", "advantages"}) {
    if (const Json* items = List(&root, key)) ReadItems(*items, character.weapons, character);
  }
  return character;
}

}  // namespace tavu::characters
