#include "ui/shell/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMoveEvent>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include "core/text_ids.h"
#include "ui/shell/caption_strip.h"
#include "ui/shell/session.h"
#include "ui/shell/settings_store.h"
#include "ui/shell/shortcut_table.h"
#include "ui/shell/texts.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/flat_tool_bar.h"
#include "ui/widgets/toolbar_button.h"

namespace tavu {
namespace {}  // namespace

TMainForm::TMainForm(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), session_(session) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(TitleText());
  PickerTarget_ = nullptr;

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  GradientCaption = new CaptionStrip(this);
  GradientCaption->SetTitle(TitleText());
  GradientCaption->SetFill(ToQColor(session_.Colours().CaptionColor));
  connect(GradientCaption, &CaptionStrip::Dragged, this, &TMainForm::MoveByCaption);
  layout->addWidget(GradientCaption);

  session_.Quick().SetOn(false);
  BuildToolBar();
  layout->addWidget(MainToolBar);
  BuildMainMenu();
  LayOutButtons();
  UpdateToolbarHints();
  move(221, 233);

  session_.Commands().clickEditDiceMenu = [this] { EditDiceMenuItem->trigger(); };
  session_.Commands().clickHideAllMenu = [this] { HideAllMenuItem->trigger(); };
  session_.Commands().applyCaptionColour = [this] { ApplyCaptionColour(); };
  session_.Commands().showNumberPicker = [this](QWidget* window, SpinEdit* control, bool negatives) {
    ShowNumberPicker(window, control, negatives);
  };
}

// The commands that reach into this window go with it.
TMainForm::~TMainForm() {
  AppCommands& commands = session_.Commands();
  commands.clickEditDiceMenu = nullptr;
  commands.clickHideAllMenu = nullptr;
  commands.applyCaptionColour = nullptr;
  commands.showNumberPicker = nullptr;
}

void TMainForm::BuildToolBar() {
  // Flat without a style sheet, which would restyle every button at each polish.
  MainToolBar = new FlatToolBar(this);
  MainToolBar->setObjectName(QStringLiteral("MainToolBar"));
  MainToolBar->setMovable(false);
  MainToolBar->setFloatable(false);
  MainToolBar->setIconSize(QSize(32, 32));
  MainToolBar->setContextMenuPolicy(Qt::PreventContextMenu);

  MenuButton = AddButton("MenuButton", text::kMenuCaption);
  MenuButton->setCheckable(false);
  connect(MenuButton, &QToolButton::clicked, this, &TMainForm::MenuButtonClick);

  SeparatorButton = new QWidget(MainToolBar);
  SeparatorButton->setObjectName(QStringLiteral("SeparatorButton"));
  SeparatorButton->setFixedSize(4, 4);
  MainToolBar->addWidget(SeparatorButton);

  for (const ToolInfo& info : kTools) {
    ToolbarButton* button = AddButton(info.buttonName, info.captionText);
    toolButtons_[static_cast<std::size_t>(info.tool)] = button;
    session_.Tools().Of(info.tool).button = button;
    const Tool tool = info.tool;
    connect(button, &QToolButton::clicked, this, [this, tool] { ToggleToolWindow(tool); });
    connect(button, &ToolbarButton::MouseDown, this,
            [this, tool](Qt::MouseButton mouse) { RaiseToolWindow(tool, mouse); });
  }
}

ToolbarButton* TMainForm::AddButton(const char* name, int captionText) {
  auto* button = new ToolbarButton(MainToolBar);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(ElideText(session_.Text(captionText), kMaxCaptionCharacters));
  button->setToolTip(button->text());
  // Read out whole, even where the caption is cut.
  button->setAccessibleName(session_.Text(captionText));
  button->installEventFilter(this);
  MainToolBar->addWidget(button);
  return button;
}

QList<ToolbarButton*> TMainForm::AllButtons() const {
  QList<ToolbarButton*> buttons{MenuButton};
  for (ToolbarButton* button : toolButtons_) buttons << button;
  return buttons;
}

void TMainForm::ToggleToolWindow(Tool tool) {
  const ToolSlot& slot = session_.Tools().Of(tool);
  if (slot.window == nullptr || slot.button == nullptr) return;
  // A show step may open a message box, whose loop can bring a second click of the same
  // button before the window is on screen; hiding it then would leave it mapped but
  // hidden. That click only keeps the button in step, and the window finishes opening.
  bool& toggling = toggling_[static_cast<std::size_t>(tool)];
  if (!toggling) {
    const QScopedValueRollback<bool> busy(toggling, true);
    slot.window->setVisible(!slot.window->isVisible());
  }
  slot.button->setChecked(slot.window->isVisible());
  if (slot.window->isVisible()) session_.Quick().CloseWindow();
}

void TMainForm::RaiseToolWindow(Tool tool, Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  QWidget* window = session_.Tools().Of(tool).window;
  if (window != nullptr && window->isVisible()) {
    window->show();
    window->raise();
    window->activateWindow();
  }
}

bool TMainForm::HandleShortcut(const QKeyEvent& event) {
  const Shortcut shortcut = ShortcutOf(event);
  switch (shortcut.command) {
    case Command::None:
      return false;
    case Command::ToggleTool:
      session_.Tools().Click(shortcut.tool);
      break;
    case Command::MenuLetter:
      for (const MenuCommand& command : kMenuCommands) {
        if (command.key == shortcut.key) {
          (this->*command.click)();
          return true;
        }
      }
      return false;
    case Command::OpenMenu:
      MenuButton->click();
      break;
  }
  return true;
}

void TMainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  qApp->installEventFilter(
      new ShortcutHook([this](const QKeyEvent& key) { return HandleShortcut(key); }, this));
  ApplyToolbarModes(LoadToolbarSettings(session_, this));
  if (hiddenWindowsReady_) LoadHiddenWindowSettings();
  if (windowHandle() != nullptr) windowHandle()->installEventFilter(this);
}

// The number picker serves the tool windows, so it comes with them, after the first frame.
void TMainForm::HiddenWindowsReady() {
  if (hiddenWindowsReady_) return;
  hiddenWindowsReady_ = true;
  BuildNumberPicker();
  if (shown_) LoadHiddenWindowSettings();
}

void TMainForm::LoadHiddenWindowSettings() {
  const StoredSwitches switches = LoadWindowSettings(session_);
  SetQuickModeCheck(switches.quickMode);
  session_.Odds().SetOn(switches.showOdds);
}

void TMainForm::ApplyToolbarModes(const ToolbarModes& modes) {
  ApplyCaptionColour();
  {
    // Each mode sets what the next one reads; the bar is laid out for the last alone.
    const QScopedValueRollback<bool> held(layoutHeld_, true);
    SetVerticalModeCheck(modes.verticalMode);
    ApplyVerticalMode(VerticalMode());
    SetShowIconsCheck(modes.showIcons);
    ApplyIcons(ShowIcons());
    SetShowCaptionsCheck(modes.showCaptions);
    ApplyCaptionMode(ShowCaptions());
  }
  LayOutButtons();
  UpdateToolbarHints();
}

DisplayModes TMainForm::Modes() const {
  return {session_.Quick().On(), VerticalMode(), ShowIcons(), ShowCaptions(), session_.Odds().On()};
}

void TMainForm::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Our own moves; the window system's reports of a place come spontaneous.
  if (!event->spontaneous()) placeAsked_ = pos();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (!session_.RollLog().MayEnd()) {
    event->ignore();
    return;
  }
  SaveSettings(session_, this, Modes());
  event->accept();
  QCoreApplication::quit();
}

void TMainForm::ExitMenuItemClick() { close(); }

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  // Button hints appear only in the icons-only display.
  if (event->type() == QEvent::ToolTip && !hintsShown_) return true;
  if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
    ConfirmPlaceAfterMapping();
  }
  return QWidget::eventFilter(watched, event);
}

// A reparenting window manager can leave Qt believing this frameless window stands at
// its new frame's first corner (0,0), and then sends no word of the real place, which
// would be stored at exit and spoil the first drag. Asking once more for the place the
// window was given makes the manager confirm it.
void TMainForm::ConfirmPlaceAfterMapping() {
  windowHandle()->removeEventFilter(this);
  if (pos() != placeAsked_) move(placeAsked_);
}

void TMainForm::ApplyCaptionColour() { GradientCaption->SetFill(ToQColor(session_.Colours().CaptionColor)); }

}  // namespace tavu
