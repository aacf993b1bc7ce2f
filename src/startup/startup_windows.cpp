/*
 * Builds every start-up window and registers it in the shared tool slots, the quick-form pointer,
 * the roll-log pointers and the command table, so other code reaches them without owning them. The
 * destructor clears those registrations before the owned objects are destroyed, so no shared
 * pointer is left aimed at a freed window.
 */
#include "startup/startup_windows.h"

#include "accessory/about_form.h"
#include "accessory/edit_form.h"
#include "combat/attack_form.h"
#include "combat/damage_form.h"
#include "combat/defence_form.h"
#include "combat/reaction_form.h"
#include "rolllog/ui/log_form.h"
#include "rolllog/ui/roll_log_model.h"
#include "rolllog/ui/roll_log_store.h"
#include "rolllog/ui/roll_log_texts.h"
#include "rolllog/ui/shared_roll_log.h"
#include "shell/app_commands.h"
#include "shell/colour_qt.h"
#include "shell/config_form.h"
#include "shell/main_form.h"
#include "shell/quick_form.h"
#include "shell/quick_mode.h"
#include "shell/roll_log_window.h"
#include "tools/check_form.h"
#include "tools/contest_form.h"
#include "tools/other_form.h"
#include "tools/roll_form.h"

namespace tavu {

// Members are destroyed in reverse order of creation; the main window goes last.
struct StartupWindows::Windows {
  // Declared first so that it is destroyed after every other window.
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
  // The log outlives its window and its store, which both watch it.
  std::unique_ptr<RollLogModel> logModel;
  std::unique_ptr<RollLogStore> logStore;
  std::unique_ptr<TLogForm> log;
};

// The main window is created first, from the text library path; the tool windows follow, and the
// registrations come only after all of them exist.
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

  // Each tool's slot points at a window owned here. Window(tool) reads these slots back.
  SlotOf(Tool::Roll).window = w.roll.get();
  SlotOf(Tool::Check).window = w.check.get();
  SlotOf(Tool::Contest).window = w.contest.get();
  SlotOf(Tool::Other).window = w.other.get();
  SlotOf(Tool::Attack).window = w.attack.get();
  SlotOf(Tool::Defence).window = w.defence.get();
  SlotOf(Tool::Damage).window = w.damage.get();
  SlotOf(Tool::Reaction).window = w.reaction.get();
  SetQuickForm(w.quick.get());
  // The roll log is created after the tool windows and the quick window.
  CreateRollLog();

  // Commands are registered last, once everything they might open exists.
  Commands().editDiceList = EditDiceList;
  Commands().showAbout = ShowAbout;
  Commands().showPreferences = ShowPreferences;
}

// The log of every result, read back from the last run; the store writes it at exit.
void StartupWindows::CreateRollLog() {
  Windows& w = *windows_;
  w.logModel = std::make_unique<RollLogModel>(
      [](ResultCategory category) { return ToQColor(ColourOf(category)); }, RollLogColumnTitles());
  // The store gets the model before Load, so the rows from the last run are in the model before
  // the log window is built on it.
  w.logStore = std::make_unique<RollLogStore>(w.logModel.get(), RollLogStore::DefaultFilePath());
  w.logStore->Load();
  w.log = std::make_unique<TLogForm>(w.logModel.get());
  // The model and window are published only once they are fully set up.
  SetSharedRollLog(w.logModel.get());
  SetRollLogWindow(w.log.get());
}

// Global pointers are cleared first, while every object still exists, so nothing can reach a
// window during member destruction.
StartupWindows::~StartupWindows() {
  SetRollLogWindow(nullptr);
  SetSharedRollLog(nullptr);
  SetQuickForm(nullptr);
  // Each tool listed in kTools has its slot reset to an empty one.
  for (const ToolInfo& info : kTools) SlotOf(info.tool) = ToolSlot{};
  Commands() = AppCommands{};
}

TMainForm* StartupWindows::Main() const { return windows_->main.get(); }
TQuickForm* StartupWindows::Quick() const { return windows_->quick.get(); }

QWidget* StartupWindows::Window(Tool tool) const { return SlotOf(tool).window; }
TLogForm* StartupWindows::Log() const { return windows_->log.get(); }
RollLogModel* StartupWindows::LogModel() const { return windows_->logModel.get(); }
RollLogStore* StartupWindows::LogStore() const { return windows_->logStore.get(); }

}  // namespace tavu
