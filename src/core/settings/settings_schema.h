// Every stored setting in one table: section, value name, kind, default and bounds.
// The settings store reads and writes through this table and nothing else names a
// stored value.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "core/colour_settings.h"
#include "core/engine/dice_expression.h"

namespace tavu {

enum class SettingKind {
  Integer,  // a decimal number
  Boolean,  // written "1" or "0"; any number other than 0 reads as on, and so do true and yes
  Text,
};

// A switch typed by hand as a word: true/yes or false/no, in any case; nothing otherwise.
constexpr std::optional<bool> BooleanWord(std::string_view word) {
  const auto is = [word](std::string_view lower) {
    if (word.size() != lower.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      const char c = word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
      if (c != lower[i]) return false;
    }
    return true;
  };
  if (is("true") || is("yes")) return true;
  if (is("false") || is("no")) return false;
  return std::nullopt;
}

enum class Setting {
  Dice,
  CaptionColor,
  NormalColor,
  SuccessColor,
  CriticalSuccessColor,
  FailureColor,
  CriticalFailureColor,
  QuickMode,
  ShowIcons,
  ShowCaptions,
  VerticalMode,
  ShowOdds,
  // The language tag of the text library to read ("de", "pt-BR"); empty: the desktop's.
  Language,
  // A window's placement, in the section named after the window.
  Visible,
  Top,
  Left,
  Height,
  Width,
  // The roll log window's column widths, in its own section (a text of numbers).
  ColumnWidths,
  // The character files open at exit, one path a line, reopened at start.
  CharacterFiles,
  // A shared table, in its own section.
  TableServer,
  TablePort,
  TableTls,
  TableUser,
  TableName,
  TablePlayerName,
  TableGameMaster,
  TableJoinAtStart,
  TableKeepPassword,
  // Modifiers on rolls, in their own section: the lasting ones in force and the ready
  // list (stored forms of core/modifiers).
  ModifiersInForce,
  ModifiersReady,
  // Whether the tools ask for the faces of the player's own dice.
  DiceByHand,
};

struct SettingEntry {
  Setting setting;
  std::string_view section;  // empty: the window's own section (its objectName)
  std::string_view name;
  SettingKind kind;
  std::int64_t defaultNumber;    // Integer and Boolean; a placement's default is where the window is
  std::string_view defaultText;  // Text
  std::int64_t minimum;          // a number read outside the bounds reads as the default
  std::int64_t maximum;
};

inline constexpr std::string_view kPreferencesSection = "Preferences";
inline constexpr std::string_view kTableSection = "Table";
inline constexpr std::string_view kModifiersSection = "Modifiers";
// The port of MQTT over TLS; 1883 is the port without.
inline constexpr std::int64_t kTableTlsPort = 8883;
inline constexpr std::int64_t kAnyInteger = std::numeric_limits<int>::min();
inline constexpr std::int64_t kMaxInteger = std::numeric_limits<int>::max();

namespace schema_detail {
constexpr SettingEntry Preference(Setting setting, std::string_view name, SettingKind kind,
                                  std::int64_t value) {
  return {setting, kPreferencesSection, name, kind, value, {}, kAnyInteger, kMaxInteger};
}
constexpr SettingEntry TableValue(Setting setting, std::string_view name, SettingKind kind,
                                  std::int64_t value, std::int64_t minimum = kAnyInteger,
                                  std::int64_t maximum = kMaxInteger) {
  return {setting, kTableSection, name, kind, value, {}, minimum, maximum};
}
constexpr SettingEntry Placement(Setting setting, std::string_view name, SettingKind kind) {
  return {setting, {}, name, kind, 0, {}, kAnyInteger, kMaxInteger};
}
}  // namespace schema_detail

// In the order of the Setting enumeration.
inline constexpr std::array<SettingEntry, 32> kSettingsSchema = {{
    {Setting::Dice, kPreferencesSection, "Dice", SettingKind::Text, 0, kDefaultDiceList, 0, 0},
    schema_detail::Preference(Setting::CaptionColor, "CaptionColor", SettingKind::Integer, kNavy),
    schema_detail::Preference(Setting::NormalColor, "NormalColor", SettingKind::Integer, kNavy),
    schema_detail::Preference(Setting::SuccessColor, "SuccessColor", SettingKind::Integer, kGreen),
    schema_detail::Preference(Setting::CriticalSuccessColor, "CriticalSuccessColor", SettingKind::Integer,
                              kLime),
    schema_detail::Preference(Setting::FailureColor, "FailureColor", SettingKind::Integer, kMaroon),
    schema_detail::Preference(Setting::CriticalFailureColor, "CriticalFailureColor", SettingKind::Integer,
                              kRed),
    schema_detail::Preference(Setting::QuickMode, "QuickMode", SettingKind::Boolean, 0),
    schema_detail::Preference(Setting::ShowIcons, "ShowIcons", SettingKind::Boolean, 1),
    schema_detail::Preference(Setting::ShowCaptions, "ShowCaptions", SettingKind::Boolean, 1),
    schema_detail::Preference(Setting::VerticalMode, "VerticalMode", SettingKind::Boolean, 0),
    schema_detail::Preference(Setting::ShowOdds, "ShowOdds", SettingKind::Boolean, 1),
    {Setting::Language, kPreferencesSection, "Language", SettingKind::Text, 0, "", 0, 0},
    schema_detail::Placement(Setting::Visible, "Visible", SettingKind::Boolean),
    schema_detail::Placement(Setting::Top, "Top", SettingKind::Integer),
    schema_detail::Placement(Setting::Left, "Left", SettingKind::Integer),
    schema_detail::Placement(Setting::Height, "Height", SettingKind::Integer),
    schema_detail::Placement(Setting::Width, "Width", SettingKind::Integer),
    schema_detail::Placement(Setting::ColumnWidths, "ColumnWidths", SettingKind::Text),
    {Setting::CharacterFiles, "CharactersForm", "Files", SettingKind::Text, 0, {}, 0, 0},
    schema_detail::TableValue(Setting::TableServer, "Server", SettingKind::Text, 0),
    schema_detail::TableValue(Setting::TablePort, "Port", SettingKind::Integer, kTableTlsPort, 1, 65535),
    schema_detail::TableValue(Setting::TableTls, "Tls", SettingKind::Boolean, 1),
    schema_detail::TableValue(Setting::TableUser, "User", SettingKind::Text, 0),
    schema_detail::TableValue(Setting::TableName, "TableName", SettingKind::Text, 0),
    schema_detail::TableValue(Setting::TablePlayerName, "Name", SettingKind::Text, 0),
    schema_detail::TableValue(Setting::TableGameMaster, "GameMaster", SettingKind::Boolean, 0),
    schema_detail::TableValue(Setting::TableJoinAtStart, "JoinAtStart", SettingKind::Boolean, 0),
    // Whether the password is kept in the desktop's keychain (never here).
    schema_detail::TableValue(Setting::TableKeepPassword, "KeepPassword", SettingKind::Boolean, 0),
    {Setting::ModifiersInForce, kModifiersSection, "InForce", SettingKind::Text, 0, {}, 0, 0},
    // Absent: the default ready list, in the text library's language.
    {Setting::ModifiersReady, kModifiersSection, "Ready", SettingKind::Text, 0, {}, 0, 0},
    schema_detail::Preference(Setting::DiceByHand, "DiceByHand", SettingKind::Boolean, 0),
}};

constexpr const SettingEntry& EntryOf(Setting setting) {
  return kSettingsSchema[static_cast<std::size_t>(setting)];
}

// The six colours in the order they are read and written, with the member each fills.
struct ColourSetting {
  Setting setting;
  ColourValue ColourSettings::*member;
};
inline constexpr std::array<ColourSetting, 6> kColourSettings = {{
    {Setting::CaptionColor, &ColourSettings::CaptionColor},
    {Setting::NormalColor, &ColourSettings::NormalColor},
    {Setting::SuccessColor, &ColourSettings::SuccessColor},
    {Setting::CriticalSuccessColor, &ColourSettings::CriticalSuccessColor},
    {Setting::FailureColor, &ColourSettings::FailureColor},
    {Setting::CriticalFailureColor, &ColourSettings::CriticalFailureColor},
}};

// The toolbar's display, quick mode and the odds lines, as stored.
struct DisplayModes {
  bool quickMode = false;
  bool verticalMode = false;
  bool showIcons = true;
  bool showCaptions = true;
  bool showOdds = true;
};

}  // namespace tavu

namespace tavu::schema_detail {

constexpr bool InEnumerationOrder() {
  for (std::size_t i = 0; i < kSettingsSchema.size(); ++i)
    if (static_cast<std::size_t>(kSettingsSchema[i].setting) != i) return false;
  return true;
}
static_assert(InEnumerationOrder(), "kSettingsSchema follows the Setting enumeration");

constexpr bool ColourDefaultsAgree() {
  const ColourSettings defaults{};
  for (const ColourSetting& colour : kColourSettings)
    if (EntryOf(colour.setting).defaultNumber != defaults.*colour.member) return false;
  return true;
}
static_assert(ColourDefaultsAgree(), "the schema's colour defaults are the colour settings' own");

}  // namespace tavu::schema_detail
