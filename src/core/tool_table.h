// The eight tools in toolbar order: one table walked by the toolbar, the shortcuts,
// hide-all, cascade and the settings store.
#pragma once

#include <array>

namespace tavu {

enum class Tool { Roll, Check, Contest, Other, Attack, Defence, Damage, Reaction };
inline constexpr int kToolCount = 8;

struct ToolInfo {
  Tool tool;
  const char* buttonName;   // toolbar button objectName
  const char* formName;     // window objectName and settings section
  int captionText;          // button caption and window caption text
  int image;                // index in the toolbar's image list
  char key;                 // shortcut on the main keyboard row
  int quickCaptionText;     // caption text of its results in the quick window
  bool sizeRestored;        // resizable windows get their stored size back
};

inline constexpr std::array<ToolInfo, kToolCount> kTools = {{
    {Tool::Roll, "RollButton", "RollForm", 11407, 0, '1', 11431, false},
    {Tool::Check, "CheckButton", "CheckForm", 11408, 1, '2', 11432, false},
    {Tool::Contest, "ContestButton", "ContestForm", 11409, 2, '3', 11433, false},
    {Tool::Other, "OtherButton", "OtherForm", 11410, 3, '4', 11434, true},
    {Tool::Attack, "AttackButton", "AttackForm", 11411, 4, '5', 11435, true},
    {Tool::Defence, "DefenceButton", "DefenceForm", 11412, 5, '6', 11436, false},
    {Tool::Damage, "DamageButton", "DamageForm", 11419, 6, '7', 11437, true},
    {Tool::Reaction, "ReactionButton", "ReactionForm", 11413, 7, '8', 11438, true},
}};

constexpr const ToolInfo& InfoOf(Tool tool) { return kTools[static_cast<int>(tool)]; }

}  // namespace tavu
