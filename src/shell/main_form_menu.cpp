// The main window's command menu and its display modes.
#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QToolBar>

#include "shell/app_commands.h"
#include "shell/main_form.h"
#include "shell/odds_display.h"
#include "shell/quick_mode.h"
#include "shell/roll_log_window.h"
#include "shell/texts.h"
#include "widgets/svg_icon.h"
#include "widgets/toolbar_button.h"

namespace tavu {
namespace {

QIcon ToolIcon(Tool tool) {
  // The icon paths are indexed by the tool's value, so their order must follow the Tool values;
  // the array has kToolCount entries.
  static constexpr std::array<const char*, kToolCount> kIcons = {
      ":/icons/tool_roll.svg",   ":/icons/tool_check.svg",   ":/icons/tool_contest.svg",
      ":/icons/tool_other.svg",  ":/icons/tool_attack.svg",  ":/icons/tool_defence.svg",
      ":/icons/tool_damage.svg", ":/icons/tool_reaction.svg"};
  return SvgIcon(QString::fromLatin1(kIcons[static_cast<std::size_t>(tool)]));
}

QIcon MenuIcon(bool vertical) {
  return SvgIcon(vertical ? QStringLiteral(":/icons/menu_vertical.svg")
                        : QStringLiteral(":/icons/menu_horizontal.svg"));
}

}  // namespace

QAction* TMainForm::AddMenuItem(const char* name, int captionText, const char* shortcut) {
  // The shortcut is only shown: the keys act through HandleShortcut, never the menu.
  QString caption = Text(captionText);
  // The tab puts the shortcut text in the menu's shortcut column; no key sequence is bound to the
  // action.
  if (shortcut != nullptr) caption += QLatin1Char('\t') + QString::fromLatin1(shortcut);
  QAction* item = MainPopupMenu->addAction(caption);
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

void TMainForm::BuildMainMenu() {
  MainPopupMenu = new QMenu(this);
  MainPopupMenu->setObjectName(QStringLiteral("MainPopupMenu"));
  MainPopupMenu->setCursor(Qt::PointingHandCursor);
  // Entries appear in the order they are added here.
  VerticalModeMenuItem = AddMenuItem("VerticalModeMenuItem", 16008, "Ctrl+V");
  ShowIconsMenuItem = AddMenuItem("ShowIconsMenuItem", 16005, "Ctrl+I");
  ShowCaptionsMenuItem = AddMenuItem("ShowCaptionsMenuItem", 16007, "Ctrl+S");
  QuickModeMenuItem = AddMenuItem("QuickModeMenuItem", 16004, "Ctrl+Q");
  ShowOddsMenuItem = AddMenuItem("ShowOddsMenuItem", 17000, nullptr);
  PreferencesMenuItem = AddMenuItem("PreferencesMenuItem", 16006, nullptr);
  EditDiceMenuItem = AddMenuItem("EditDiceMenuItem", 16009, nullptr);
  MainPopupMenu->addSeparator()->setObjectName(QStringLiteral("SeparatorMenuItem1"));
  CascadeMenuItem = AddMenuItem("CascadeMenuItem", 16003, "Ctrl+C");
  HideAllMenuItem = AddMenuItem("HideAllMenuItem", 16002, "Ctrl+H");
  RollLogMenuItem = AddMenuItem("RollLogMenuItem", 18000, nullptr);
  AboutMenuItem = AddMenuItem("AboutMenuItem", 16000, nullptr);
  MainPopupMenu->addSeparator()->setObjectName(QStringLiteral("SeparatorMenuItem2"));
  ExitMenuItem = AddMenuItem("ExitMenuItem", 16001, "Ctrl+X");

  // Only the four display entries are made checkable here; the odds entry is set up below.
  for (QAction* item : {VerticalModeMenuItem, ShowIconsMenuItem, ShowCaptionsMenuItem, QuickModeMenuItem}) {
    item->setCheckable(true);
  }
  // Icons and captions both start checked, and vertical and quick mode start unchecked, which
  // gives a horizontal bar with text under the icons.
  ShowIconsMenuItem->setChecked(true);
  ShowCaptionsMenuItem->setChecked(true);

  // A checkable entry flips itself when chosen; the handlers set the mark themselves,
  // so the menu's own flip is taken back first.
  const auto connectFlip = [this](QAction* item, void (TMainForm::*handler)()) {
    connect(item, &QAction::triggered, this, [this, item, handler] {
      // Example: the entry is checked and the user chooses it. Qt unchecks it, this line checks it
      // again, and the handler then flips it to unchecked and applies the change. A shortcut calls
      // the handler directly and gets the same single flip.
      item->setChecked(!item->isChecked());
      (this->*handler)();
    });
  };
  connectFlip(VerticalModeMenuItem, &TMainForm::VerticalModeMenuItemClick);
  connectFlip(ShowIconsMenuItem, &TMainForm::ShowIconsMenuItemClick);
  connectFlip(ShowCaptionsMenuItem, &TMainForm::ShowCaptionsMenuItemClick);
  connectFlip(QuickModeMenuItem, &TMainForm::QuickModeMenuItemClick);
  // The odds setting lives in its switch; the check mark follows it.
  ShowOddsMenuItem->setCheckable(true);
  ShowOddsMenuItem->setChecked(ShowOdds());
  // SetOn emits Changed only when the value really changes, so the mark follows the switch however
  // the odds are turned on or off.
  connect(&OddsDisplay(), &OddsSwitch::Changed, ShowOddsMenuItem, &QAction::setChecked);
  // ShowOddsMenuItemClick sets no mark itself: after this lambda undoes Qt's flip, the Changed
  // signal sets the mark.
  connectFlip(ShowOddsMenuItem, &TMainForm::ShowOddsMenuItemClick);
  connect(PreferencesMenuItem, &QAction::triggered, this, &TMainForm::PreferencesMenuItemClick);
  connect(EditDiceMenuItem, &QAction::triggered, this, &TMainForm::EditDiceMenuItemClick);
  connect(CascadeMenuItem, &QAction::triggered, this, &TMainForm::CascadeMenuItemClick);
  connect(HideAllMenuItem, &QAction::triggered, this, &TMainForm::HideAllMenuItemClick);
  connect(RollLogMenuItem, &QAction::triggered, this, &TMainForm::RollLogMenuItemClick);
  connect(AboutMenuItem, &QAction::triggered, this, &TMainForm::AboutMenuItemClick);
  connect(ExitMenuItem, &QAction::triggered, this, &TMainForm::ExitMenuItemClick);
}

// The menu's check marks are the only store of these display modes; the getters and setters read
// and write them directly.
bool TMainForm::VerticalMode() const { return VerticalModeMenuItem->isChecked(); }
bool TMainForm::ShowIcons() const { return ShowIconsMenuItem->isChecked(); }
bool TMainForm::ShowCaptions() const { return ShowCaptionsMenuItem->isChecked(); }
void TMainForm::SetVerticalModeCheck(bool on) { VerticalModeMenuItem->setChecked(on); }
void TMainForm::SetShowIconsCheck(bool on) { ShowIconsMenuItem->setChecked(on); }
void TMainForm::SetShowCaptionsCheck(bool on) { ShowCaptionsMenuItem->setChecked(on); }

void TMainForm::SetQuickModeCheck(bool on) {
  QuickModeMenuItem->setChecked(on);
  // The check mark and the quick mode flag are always set together.
  SetQuickMode(on);
}

void TMainForm::VerticalModeMenuItemClick() {
  VerticalModeMenuItem->setChecked(!VerticalModeMenuItem->isChecked());
  ApplyVerticalMode(VerticalMode());
}

void TMainForm::ShowIconsMenuItemClick() {
  ShowIconsMenuItem->setChecked(!ShowIconsMenuItem->isChecked());
  if (!ShowIcons() && !ShowCaptions()) ShowCaptionsMenuItemClick();
  ApplyIcons(ShowIcons());
  UpdateToolbarHints();
}

void TMainForm::ShowCaptionsMenuItemClick() {
  ShowCaptionsMenuItem->setChecked(!ShowCaptionsMenuItem->isChecked());
  if (!ShowIcons() && !ShowCaptions()) ShowIconsMenuItemClick();
  ApplyCaptionMode(ShowCaptions());
  UpdateToolbarHints();
}

void TMainForm::QuickModeMenuItemClick() {
  SetQuickModeCheck(!QuickModeMenuItem->isChecked());
  // Leaving quick mode also closes its window.
  if (!QuickMode()) CloseQuickWindow();
}

void TMainForm::ShowOddsMenuItemClick() { SetShowOdds(!ShowOdds()); }

void TMainForm::PreferencesMenuItemClick() {
  if (Commands().showPreferences) Commands().showPreferences();
}

void TMainForm::EditDiceMenuItemClick() {
  if (Commands().editDiceList) Commands().editDiceList();
}

void TMainForm::RollLogMenuItemClick() { ShowRollLogWindow(); }

void TMainForm::AboutMenuItemClick() {
  if (Commands().showAbout) Commands().showAbout();
}

void TMainForm::ApplyCaptionMode(bool captions) {
  // In a horizontal bar, captions make each button fit its own content, while icons alone make the
  // buttons share one width. In a vertical bar, autoSize_ is left as it is.
  if (!VerticalMode()) autoSize_ = captions;
  // Captions back on bring back the design size too, so that the bar is the one a
  // fresh start in this mode shows.
  buttonSize_ = captions ? kCaptionButtonSize : kIconButtonSize;
  LayOutButtons();
}

void TMainForm::ApplyVerticalMode(bool vertical) {
  const bool iconsOnly = ShowIcons() && !ShowCaptions();
  // A vertical bar gives every button the same width, and a horizontal bar sizes each button to
  // fit. In icons-only mode autoSize_ keeps the value ApplyCaptionMode gave it.
  if (!iconsOnly) autoSize_ = !vertical;
  MainToolBar->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
  LayOutButtons();
}

// The argument is not read; LayOutButtons takes the mode from the check mark.
void TMainForm::ApplyIcons(bool /*icons*/) { LayOutButtons(); }

// eventFilter reads this flag to let tooltips through only in icons-only mode.
void TMainForm::UpdateToolbarHints() { hintsShown_ = ShowIcons() && !ShowCaptions(); }

// Sizes the buttons for the current display: auto-sized buttons fit their own content,
// the others share the widest width, and no button is smaller than the button size.
void TMainForm::LayOutButtons() {
  const bool icons = ShowIcons();
  const bool captions = ShowCaptions();
  // Both on gives text under the icon and captions alone give text only; any other case shows
  // icons only.
  const Qt::ToolButtonStyle style = icons && captions ? Qt::ToolButtonTextUnderIcon
                                    : captions       ? Qt::ToolButtonTextOnly
                                                     : Qt::ToolButtonIconOnly;
  MainToolBar->setToolButtonStyle(style);
  // The menu icon depends on the bar's orientation.
  MenuButton->setIcon(icons ? MenuIcon(VerticalMode()) : QIcon());
  for (const ToolInfo& info : kTools) {
    toolButtons_[static_cast<std::size_t>(info.tool)]->setIcon(icons ? ToolIcon(info.tool) : QIcon());
  }
  const QList<ToolbarButton*> buttons = AllButtons();
  // Starting from buttonSize_ makes it the lower bound for both the width and the height.
  int widest = buttonSize_.width();
  int tallest = buttonSize_.height();
  for (ToolbarButton* button : buttons) {
    button->setToolButtonStyle(style);
    widest = std::max(widest, button->sizeHint().width());
    tallest = std::max(tallest, button->sizeHint().height());
  }
  for (ToolbarButton* button : buttons) {
    // Example: buttonSize_ is 40 wide and the hints are 35, 52 and 48. With autoSize_ the widths
    // are 40, 52 and 48; without it they are 52, 52 and 52. Every button gets the tallest height.
    const int width = autoSize_ ? std::max(buttonSize_.width(), button->sizeHint().width()) : widest;
    button->setFixedSize(width, tallest);
  }
  // Fit the bar and the window at once, not at the next layout pass.
  MainToolBar->layout()->invalidate();
  MainToolBar->layout()->activate();
  MainToolBar->adjustSize();
  // The window's own layout is re-run as well, so its fixed size follows the new bar at once.
  if (layout() != nullptr) {
    layout()->invalidate();
    layout()->activate();
  }
}

}  // namespace tavu
