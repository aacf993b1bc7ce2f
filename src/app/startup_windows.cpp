#include "app/startup_windows.h"

#include "ui/accessory/about_form.h"
#include "ui/accessory/edit_form.h"
#include "ui/combat/attack_form.h"
#include "ui/combat/damage_form.h"
#include "ui/combat/defence_form.h"
#include "ui/combat/reaction_form.h"
#include "ui/shell/app_commands.h"
#include "ui/shell/config_form.h"
#include "ui/shell/main_form.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/quick_mode.h"
#include "ui/tools/check_form.h"
#include "ui/tools/contest_form.h"
#include "ui/tools/other_form.h"
#include "ui/tools/roll_form.h"

namespace tavu {

// Members are destroyed in reverse order of creation; the main window goes last.
struct StartupWindows::Windows {
  std::unique_ptr<TMainForm> main;
  std::unique_ptr<TCheckForm> check;
  std::unique_ptr<TRollForm> roll;
  std::unique_ptr<TOtherForm> other;
  std::unique_ptr<TContestForm> contest;
  std::unique_ptr<TAttackForm> attack;
  std::unique_ptr<TDefenceForm> defence;
  std::unique_ptr<TDamageForm> damage;
  std::unique_ptr<TReactionForm> reaction;
  std::unique_ptr<TQuickForm> quick;
};

StartupWindows::StartupWindows(const QString& textLibraryPath) : windows_(std::make_unique<Windows>()) {
  Windows& w = *windows_;
  w.main = std::make_unique<TMainForm>(textLibraryPath);
  w.check = std::make_unique<TCheckForm>();
  w.roll = std::make_unique<TRollForm>();
  w.other = std::make_unique<TOtherForm>();
  w.contest = std::make_unique<TContestForm>();
  w.attack = std::make_unique<TAttackForm>();
  w.defence = std::make_unique<TDefenceForm>();
  // The damage window takes over the attack window's location each time it is shown.
  w.damage = std::make_unique<TDamageForm>([attack = w.attack.get()] { return attack->SelectedLocation(); });
  w.reaction = std::make_unique<TReactionForm>();
  w.quick = std::make_unique<TQuickForm>();

  SlotOf(Tool::Roll).window = w.roll.get();
  SlotOf(Tool::Check).window = w.check.get();
  SlotOf(Tool::Contest).window = w.contest.get();
  SlotOf(Tool::Other).window = w.other.get();
  SlotOf(Tool::Attack).window = w.attack.get();
  SlotOf(Tool::Defence).window = w.defence.get();
  SlotOf(Tool::Damage).window = w.damage.get();
  SlotOf(Tool::Reaction).window = w.reaction.get();
  SetQuickForm(w.quick.get());

  Commands().editDiceList = EditDiceList;
  Commands().showAbout = ShowAbout;
  Commands().showPreferences = ShowPreferences;
}

StartupWindows::~StartupWindows() {
  SetQuickForm(nullptr);
  for (const ToolInfo& info : kTools) SlotOf(info.tool) = ToolSlot{};
  Commands() = AppCommands{};
}

TMainForm* StartupWindows::Main() const { return windows_->main.get(); }
TQuickForm* StartupWindows::Quick() const { return windows_->quick.get(); }

QWidget* StartupWindows::Window(Tool tool) const { return SlotOf(tool).window; }

}  // namespace tavu
