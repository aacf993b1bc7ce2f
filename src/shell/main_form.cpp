/*
 * Builds and runs the frameless main toolbar window. The constructor loads the text library,
 * builds the caption strip, toolbar buttons, menu and number picker, and registers callbacks that
 * other windows reach through Commands and the number picker handler; the destructor clears that
 * handler. A tool button's click toggles its tool window, and a right press raises it. The first
 * show installs the application-wide shortcut hook and loads the settings. Closing the window
 * saves the settings and quits the application.
 */
#include "shell/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QMoveEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>
#include <ctime>

#include "engine/dice_pool.h"
#include "shell/app_commands.h"
#include "shell/caption_strip.h"
#include "shell/colour_qt.h"
#include "shell/library_file.h"
#include "shell/number_picker.h"
#include "shell/quick_mode.h"
#include "shell/settings_store.h"
#include "shell/shortcut_table.h"
#include "shell/text_library.h"
#include "shell/texts.h"
#include "widgets/toolbar_button.h"

namespace tavu {
namespace {

QString Title() {
  return QString::fromUtf8(ApplicationTitle.data(), static_cast<qsizetype>(ApplicationTitle.size()));
}

constexpr int kMenuCaptionText = 11426;

}  // namespace

TMainForm::TMainForm(const QString& libraryPath, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(Title());
  PickerTarget_ = nullptr;
  // A failed load is reported in a box, but construction goes on, and TextLibraryLoaded reports
  // the result afterwards.
  libraryLoaded_ = OpenTextLibrary(libraryPath);
  if (!libraryLoaded_) {
    QMessageBox::critical(nullptr, Title(), QStringLiteral("Unable to load ") + libraryPath);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The window takes its layout's size, so when LayOutButtons resizes the buttons, the window
  // grows or shrinks with them.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  GradientCaption = new CaptionStrip(this);
  GradientCaption->SetTitle(Title());
  GradientCaption->SetFill(ToQColor(Colours().CaptionColor));
  connect(GradientCaption, &CaptionStrip::Dragged, this, &TMainForm::MoveByCaption);
  layout->addWidget(GradientCaption);

  // Seeds the dice pool with the current time in seconds.
  SeedDicePool(static_cast<std::int64_t>(std::time(nullptr)));
  SetQuickMode(false);
  BuildToolBar();
  layout->addWidget(MainToolBar);
  // The toolbar and the menu must both exist before LayOutButtons and UpdateToolbarHints run,
  // since those read the menu's check marks and size the toolbar buttons.
  BuildMainMenu();
  BuildNumberPicker();
  LayOutButtons();
  UpdateToolbarHints();
  // Not spontaneous, so moveEvent records this design place as placeAsked_.
  move(221, 233);

  // Other windows fire these menu entries through Commands; trigger runs the same handlers as
  // choosing the entry.
  Commands().clickEditDiceMenu = [this] { EditDiceMenuItem->trigger(); };
  Commands().clickHideAllMenu = [this] { HideAllMenuItem->trigger(); };
  Commands().applyCaptionColour = [this] { ApplyCaptionColour(); };
  // The handler captures this; the destructor clears it so that no call reaches a destroyed form.
  SetNumberPickerHandler([this](QWidget* window, SpinEdit* control, bool negatives) {
    ShowNumberPicker(window, control, negatives);
  });
}

TMainForm::~TMainForm() {
  SetNumberPickerHandler(nullptr);
  CloseTextLibrary();
}

void TMainForm::BuildToolBar() {
  MainToolBar = new QToolBar(this);
  MainToolBar->setObjectName(QStringLiteral("MainToolBar"));
  MainToolBar->setMovable(false);
  MainToolBar->setFloatable(false);
  MainToolBar->setIconSize(QSize(32, 32));
  MainToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
  MainToolBar->setStyleSheet(QStringLiteral("QToolBar { border: none; spacing: 0px; padding: 0px; }"));

  MenuButton = AddButton("MenuButton", kMenuCaptionText);
  // The menu button only opens the menu, so it keeps no checked state.
  MenuButton->setCheckable(false);
  connect(MenuButton, &QToolButton::clicked, this, &TMainForm::MenuButtonClick);

  SeparatorButton = new QWidget(MainToolBar);
  SeparatorButton->setObjectName(QStringLiteral("SeparatorButton"));
  // A plain 4×4 widget, not a ToolbarButton, so AllButtons and LayOutButtons leave it at this
  // size.
  SeparatorButton->setFixedSize(4, 4);
  MainToolBar->addWidget(SeparatorButton);

  for (const ToolInfo& info : kTools) {
    ToolbarButton* button = AddButton(info.buttonName, info.captionText);
    // The button goes both into toolButtons_, which LayOutButtons reads, and into the tool's slot,
    // which ToggleToolWindow reads.
    toolButtons_[static_cast<std::size_t>(info.tool)] = button;
    SlotOf(info.tool).button = button;
    const Tool tool = info.tool;
    connect(button, &QToolButton::clicked, this, [this, tool] { ToggleToolWindow(tool); });
    // A mouse press on the button raises the window without toggling it; RaiseToolWindow acts only
    // on the right button.
    connect(button, &ToolbarButton::MouseDown, this,
            [this, tool](Qt::MouseButton mouse) { RaiseToolWindow(tool, mouse); });
  }
}

ToolbarButton* TMainForm::AddButton(const char* name, int captionText) {
  auto* button = new ToolbarButton(MainToolBar);
  button->setObjectName(QString::fromLatin1(name));
  // The tooltip shows the same elided caption.
  button->setText(ElideText(Text(captionText), kMaxCaptionCharacters));
  button->setToolTip(button->text());
  // Lets eventFilter swallow the button's tooltip events.
  button->installEventFilter(this);
  MainToolBar->addWidget(button);
  return button;
}

QList<ToolbarButton*> TMainForm::AllButtons() const {
  // The menu button comes first, then the tool buttons in toolButtons_ order.
  QList<ToolbarButton*> buttons{MenuButton};
  for (ToolbarButton* button : toolButtons_) buttons << button;
  return buttons;
}

void TMainForm::ToggleToolWindow(Tool tool) {
  const ToolSlot& slot = SlotOf(tool);
  // A tool that has no window or no button yet is ignored.
  if (slot.window == nullptr || slot.button == nullptr) return;
  // A show step may open a message box, whose loop can bring a second click of the same
  // button before the window is on screen; hiding it then would leave it mapped but
  // hidden. That click only keeps the button in step, and the window finishes opening.
  bool& toggling = toggling_[static_cast<std::size_t>(tool)];
  if (!toggling) {
    const QScopedValueRollback<bool> busy(toggling, true);
    slot.window->setVisible(!slot.window->isVisible());
  }
  // The check mark follows the window's real visibility, not the click, so a click that arrives
  // while the window is still opening still leaves the button right.
  slot.button->setChecked(slot.window->isVisible());
  // Opening any tool window closes the quick window.
  if (slot.window->isVisible()) CloseQuickWindow();
}

void TMainForm::RaiseToolWindow(Tool tool, Qt::MouseButton button) {
  // Left clicks are handled by the clicked signal, which toggles the window.
  if (button != Qt::RightButton) return;
  QWidget* window = SlotOf(tool).window;
  // Only a window that is already open is brought to the front; a hidden one stays hidden.
  if (window != nullptr && window->isVisible()) {
    window->show();
    window->raise();
    window->activateWindow();
  }
}

bool TMainForm::HandleShortcut(const QKeyEvent& event) {
  const Shortcut shortcut = ShortcutOf(event);
  switch (shortcut.command) {
    // An unmapped key returns false so it passes on; every mapped command consumes its key.
    case Command::None: return false;
    case Command::ToggleTool: ClickToolButton(shortcut.tool); break;
    case Command::Cascade: CascadeMenuItemClick(); break;
    case Command::HideAll: HideAllMenuItemClick(); break;
    case Command::ShowIcons: ShowIconsMenuItemClick(); break;
    case Command::QuickMode: QuickModeMenuItemClick(); break;
    case Command::ShowCaptions: ShowCaptionsMenuItemClick(); break;
    case Command::VerticalMode: VerticalModeMenuItemClick(); break;
    case Command::Exit: ExitMenuItemClick(); break;
    // Clicking the button goes through MenuButtonClick, as a mouse click would.
    case Command::OpenMenu: MenuButton->click(); break;
  }
  return true;
}

void TMainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // showEvent runs on every show, but the hook, the settings and the window filter are set up only
  // the first time.
  if (shown_) return;
  shown_ = true;
  qApp->installEventFilter(
      new ShortcutHook([this](const QKeyEvent& key) { return HandleShortcut(key); }, this));
  // Settings load only after the constructor has built the buttons and menu that LoadSettings
  // sets.
  LoadSettings(*this);
  // Watches the native window for its first exposure; ConfirmPlaceAfterMapping then removes this
  // filter, so the check runs once.
  if (windowHandle() != nullptr) windowHandle()->installEventFilter(this);
}

void TMainForm::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Our own moves; the window system's reports of a place come spontaneous.
  if (!event->spontaneous()) placeAsked_ = pos();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Settings are written before the application quits, since closing this window ends the program.
  SaveSettings(*this);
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
  // Moves only when Qt's idea of the place differs from the one last asked for.
  if (pos() != placeAsked_) move(placeAsked_);
}

void TMainForm::ApplyCaptionColour() { GradientCaption->SetFill(ToQColor(Colours().CaptionColor)); }

}  // namespace tavu
