#include "app/startup_windows.h"

#include <QSettings>
#include <QTimer>
#include <utility>

#include "app/first_frame_trigger.h"
#include "app/table_module.h"
#include "core/rolllog/roll_log_file_report.h"
#include "ui/accessory/about_form.h"
#include "ui/accessory/edit_form.h"
#include "ui/characters/characters_form.h"
#include "ui/characters/characters_wiring.h"
#include "ui/combat/attack_form.h"
#include "ui/combat/damage_form.h"
#include "ui/combat/defence_form.h"
#include "ui/combat/reaction_form.h"
#include "ui/modifiers/modifiers_form.h"
#include "ui/modifiers/modifiers_wiring.h"
#include "ui/rolllog/log_form.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/rolllog/roll_log_store.h"
#include "ui/rolllog/roll_log_texts.h"
#include "ui/rolllog/roll_log_wiring.h"
#include "ui/rolllog/unsaved_rows_question.h"
#include "ui/shell/config_form.h"
#include "ui/shell/first_place.h"
#include "ui/shell/main_form.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/session.h"
#include "ui/shell/settings_store.h"
#include "ui/tools/check_form.h"
#include "ui/tools/contest_form.h"
#include "ui/tools/other_form.h"
#include "ui/tools/roll_form.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/first_show.h"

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
  // The log outlives its window and its store, which both watch it.
  std::unique_ptr<RollLogModel> logModel;
  std::unique_ptr<RollLogStore> logStore;
  std::unique_ptr<TLogForm> log;
  std::unique_ptr<TCharactersForm> characters;
  std::unique_ptr<TModifiersForm> modifiers;
  // The shared table (its module, once loaded) adds rows to the log, so it goes first.
  std::unique_ptr<TableModule> table;
};

StartupWindows::StartupWindows(Session& session, Build build)
    : session_(session), windows_(std::make_unique<Windows>()), build_(build) {
  windows_->main = std::make_unique<TMainForm>(session);
  if (build == Build::All) BuildHiddenWindows();
}

void StartupWindows::Start(std::function<void()> built) {
  QTimer::singleShot(0, Main(), [this, built = std::move(built)] {
    Main()->show();
    if (HiddenWindowsBuilt()) {
      if (built) built();
      return;
    }
    trigger_ = std::make_unique<FirstFrameTrigger>(Main(), [this, built] {
      BuildHiddenWindows();
      if (built) built();
      PrepareNextFirstShow();
    });
  });
}

bool StartupWindows::HiddenWindowsBuilt() const { return hiddenBuilt_; }

// With their places read, the tools are made ready for a quicker first opening, one per
// turn of the event loop so that input is never kept waiting for more than one.
void StartupWindows::PrepareNextFirstShow() {
  if (FirstShowsPrepared()) return;
  QWidget* window = session_.Tools().Window(kTools[firstShowsPrepared_].tool);
  PrepareFirstShow(window);
  // A window whose place is already given (read from the settings) gets its platform
  // window now too. One still to take its first place waits for its first show, where
  // that place reaches the window manager as the frame's.
  if (window != nullptr && !window->isVisible() && window->testAttribute(Qt::WA_Moved)) window->winId();
  ++firstShowsPrepared_;
  QTimer::singleShot(0, Main(), [this] { PrepareNextFirstShow(); });
}

bool StartupWindows::FirstShowsPrepared() const { return firstShowsPrepared_ == kTools.size(); }

void StartupWindows::BuildHiddenWindows() {
  if (HiddenWindowsBuilt()) return;
  Windows& w = *windows_;
  Session& session = session_;
  w.check = std::make_unique<TCheckForm>(session);
  w.roll = std::make_unique<TRollForm>(session);
  w.other = std::make_unique<TOtherForm>(session);
  w.contest = std::make_unique<TContestForm>(session);
  w.attack = std::make_unique<TAttackForm>(session);
  w.defence = std::make_unique<TDefenceForm>(session);
  // The damage window takes over the attack window's location each time it is shown.
  w.damage = std::make_unique<TDamageForm>(session,
                                           [attack = w.attack.get()] { return attack->SelectedLocation(); });
  w.reaction = std::make_unique<TReactionForm>(session);
  w.quick = std::make_unique<TQuickForm>(session);

  ToolSlots& tools = session.Tools();
  tools.Of(Tool::Roll).window = w.roll.get();
  tools.Of(Tool::Check).window = w.check.get();
  tools.Of(Tool::Contest).window = w.contest.get();
  tools.Of(Tool::Other).window = w.other.get();
  tools.Of(Tool::Attack).window = w.attack.get();
  tools.Of(Tool::Defence).window = w.defence.get();
  tools.Of(Tool::Damage).window = w.damage.get();
  tools.Of(Tool::Reaction).window = w.reaction.get();
  session.Quick().SetWindow(w.quick.get());
  CreateRollLog();
  CreateTable();

  AppCommands& commands = session.Commands();
  commands.editDiceList = [&session] { EditDiceList(session); };
  commands.showAbout = [&session] { ShowAbout(session); };
  commands.showPreferences = [&session] { ShowPreferences(session); };
  CreateCharactersWindow();
  w.modifiers = std::make_unique<TModifiersForm>(session);
  InstallModifiersWindow(session, w.modifiers.get());
  hiddenBuilt_ = true;
  w.main->HiddenWindowsReady();
  // A log file that failed to load is told at once: the log opens with its message.
  if (w.logStore->LoadReport().Troubled() && !w.log->isVisible()) {
    TakeFirstPlace(session, w.log.get());
    session.RollLog().ShowWindow();
  }
  // After the first frame's work, so that a password asked for (or the module's loading)
  // never holds up the start.
  QTimer::singleShot(0, w.main.get(), [table = w.table.get()] { table->JoinAtStart(); });
}

// The characters window is made on first use in the program's own start; tests have
// every window at once.
void StartupWindows::CreateCharactersWindow() {
  Windows& w = *windows_;
  Session& session = session_;
  InstallCharactersWindow(session, [&w, &session](bool make) {
    if (make && !w.characters) w.characters = std::make_unique<TCharactersForm>(session);
    return w.characters.get();
  });
  if (build_ == Build::All) w.characters = std::make_unique<TCharactersForm>(session);
}

// The shared table: its module is loaded when its window is first opened, or by a join
// at start.
void StartupWindows::CreateTable() {
  Windows& w = *windows_;
  w.table =
      std::make_unique<TableModule>(session_, DefaultTableModulePath(), OpenSettingsStore()->fileName());
  session_.Table().showWindow = [table = w.table.get()] { table->ShowWindow(); };
}

// The log of every result, read back from the last run; the store writes it at exit.
void StartupWindows::CreateRollLog() {
  Windows& w = *windows_;
  const Session& session = session_;
  w.logModel = std::make_unique<RollLogModel>(
      [&session](ResultCategory category) { return ToQColor(ColourOf(session.Colours(), category)); },
      RollLogColumnTitles(session.Texts()));
  w.logStore = std::make_unique<RollLogStore>(w.logModel.get(), RollLogStore::DefaultFilePath());
  w.logStore->Load();
  w.log = std::make_unique<TLogForm>(session.Texts(), w.logModel.get());
  LinkRollLog(session_.RollLog(), w.logModel.get(), w.log.get());
  session_.RollLog().mayEnd = [store = w.logStore.get(), form = w.log.get(), &session] {
    return MayEndWithRollLog(*store, *form, session.Texts());
  };
  TellLogFileReports();
}

// The log window's message line says what went wrong with the log's file. A save that
// starts failing shows the window, without taking the keyboard from the user's tool.
void StartupWindows::TellLogFileReports() {
  RollLogStore* store = windows_->logStore.get();
  TLogForm* form = windows_->log.get();
  const Session& session = session_;
  auto tell = [store, form, &session] {
    form->SetFileMessage(
        QString::fromStdString(LogFileMessage(session.Texts(), store->LoadReport(), store->SaveReport())));
    if (!store->SaveReport().Failed() || form->isVisible()) return;
    TakeFirstPlace(session, form);
    form->setAttribute(Qt::WA_ShowWithoutActivating);
    form->show();
    form->setAttribute(Qt::WA_ShowWithoutActivating, false);
  };
  QObject::connect(store, &RollLogStore::ReportChanged, form, tell);
  tell();
}

// The session outlives the windows: nothing in it may point at them afterwards.
StartupWindows::~StartupWindows() {
  trigger_.reset();
  session_.RollLog() = RollLogLink{};
  session_.Quick().SetWindow(nullptr);
  for (const ToolInfo& info : kTools) session_.Tools().Of(info.tool) = ToolSlot{};
  windows_->table.reset();
  windows_.reset();
  session_.Commands() = AppCommands{};
  session_.Table().showWindow = nullptr;
  RemoveModifiersWindow(session_);
}

TMainForm* StartupWindows::Main() const { return windows_->main.get(); }
TQuickForm* StartupWindows::Quick() const { return windows_->quick.get(); }

QWidget* StartupWindows::Window(Tool tool) const { return session_.Tools().Window(tool); }
TLogForm* StartupWindows::Log() const { return windows_->log.get(); }
RollLogModel* StartupWindows::LogModel() const { return windows_->logModel.get(); }
RollLogStore* StartupWindows::LogStore() const { return windows_->logStore.get(); }

}  // namespace tavu
