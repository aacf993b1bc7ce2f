// The eight tools in toolbar order: one table walked by the toolbar, the shortcuts,
// hide-all, cascade and the settings store.
#pragma once

#include <array>

#include "core/text_ids.h"

namespace tavu {

enum class Tool { Roll, Check, Contest, Other, Attack, Defence, Damage, Reaction };
inline constexpr int kToolCount = 8;

struct ToolInfo {
  Tool tool;
  const char* buttonName;  // toolbar button objectName
  const char* formName;    // window objectName and settings section
  int captionText;         // button caption and window caption text
  int image;               // index in the toolbar's image list
  char key;                // shortcut on the main keyboard row
  int quickCaptionText;    // caption text of its results in the quick window
  bool sizeRestored;       // resizable windows get their stored size back
  const char* icon;        // its toolbar picture in the resources
};

inline constexpr std::array<ToolInfo, kToolCount> kTools = {{
    {Tool::Roll, "RollButton", "RollForm", text::kRollCaption, 0, '1', text::kRollQuickCaption, false,
     ":/icons/tool_roll.svg"},
    {Tool::Check, "CheckButton", "CheckForm", text::kCheckCaption, 1, '2', text::kCheckQuickCaption, false,
     ":/icons/tool_check.svg"},
    {Tool::Contest, "ContestButton", "ContestForm", text::kContestCaption, 2, '3', text::kContestQuickCaption,
     false, ":/icons/tool_contest.svg"},
    {Tool::Other, "OtherButton", "OtherForm", text::kOtherCaption, 3, '4', text::kOtherQuickCaption, true,
     ":/icons/tool_other.svg"},
    {Tool::Attack, "AttackButton", "AttackForm", text::kAttackCaption, 4, '5', text::kAttackQuickCaption,
     true, ":/icons/tool_attack.svg"},
    {Tool::Defence, "DefenceButton", "DefenceForm", text::kDefenceCaption, 5, '6', text::kDefenceQuickCaption,
     false, ":/icons/tool_defence.svg"},
    {Tool::Damage, "DamageButton", "DamageForm", text::kDamageCaption, 6, '7', text::kDamageQuickCaption,
     true, ":/icons/tool_damage.svg"},
    {Tool::Reaction, "ReactionButton", "ReactionForm", text::kReactionCaption, 7, '8',
     text::kReactionQuickCaption, true, ":/icons/tool_reaction.svg"},
}};

constexpr const ToolInfo& InfoOf(Tool tool) { return kTools[static_cast<int>(tool)]; }

}  // namespace tavu
