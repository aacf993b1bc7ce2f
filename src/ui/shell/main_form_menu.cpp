// The main window's command menu and its display modes.
#include <QAction>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QToolBar>

#include "core/text_ids.h"
#include "ui/shell/caption_strip.h"
#include "ui/shell/first_place.h"
#include "ui/shell/main_form.h"
#include "ui/shell/session.h"
#include "ui/widgets/svg_icon.h"
#include "ui/widgets/toolbar_button.h"

namespace tavu {
namespace {

QString MenuPicture(bool vertical) {
  return vertical ? QStringLiteral(":/icons/menu_vertical.svg")
                  : QStringLiteral(":/icons/menu_horizontal.svg");
}

// Sets a button's picture (none for an empty path) only when it changes: a picture set
// anew drops the button's measured size, and measuring its caption again lays out text.
void ShowPicture(QAbstractButton* button, const QString& path) {
  if (button->icon().name() == path) return;
  button->setIcon(path.isEmpty() ? QIcon() : SvgIcon(path));
}

}  // namespace

const std::array<TMainForm::MenuCommand, 17> TMainForm::kMenuCommands = {{
    {"VerticalModeMenuItem", text::kVerticalModeMenu, Qt::Key_V, true, nullptr,
     &TMainForm::VerticalModeMenuItem, &TMainForm::VerticalModeMenuItemClick},
    {"ShowIconsMenuItem", text::kShowIconsMenu, Qt::Key_I, true, nullptr, &TMainForm::ShowIconsMenuItem,
     &TMainForm::ShowIconsMenuItemClick},
    {"ShowCaptionsMenuItem", text::kShowCaptionsMenu, Qt::Key_S, true, nullptr,
     &TMainForm::ShowCaptionsMenuItem, &TMainForm::ShowCaptionsMenuItemClick},
    {"QuickModeMenuItem", text::kQuickModeMenu, Qt::Key_Q, true, nullptr, &TMainForm::QuickModeMenuItem,
     &TMainForm::QuickModeMenuItemClick},
    {"ShowOddsMenuItem", text::kShowOddsMenu, 0, true, nullptr, &TMainForm::ShowOddsMenuItem,
     &TMainForm::ShowOddsMenuItemClick},
    {"PreferencesMenuItem", text::kPreferencesMenu, 0, false, nullptr, &TMainForm::PreferencesMenuItem,
     &TMainForm::PreferencesMenuItemClick},
    {"EditDiceMenuItem", text::kEditDiceMenu, 0, false, nullptr, &TMainForm::EditDiceMenuItem,
     &TMainForm::EditDiceMenuItemClick},
    {"CascadeMenuItem", text::kCascadeMenu, Qt::Key_C, false, "SeparatorMenuItem1",
     &TMainForm::CascadeMenuItem, &TMainForm::CascadeMenuItemClick},
    {"HideAllMenuItem", text::kHideAllMenu, Qt::Key_H, false, nullptr, &TMainForm::HideAllMenuItem,
     &TMainForm::HideAllMenuItemClick},
    {"RollLogMenuItem", text::kRollLog, 0, false, nullptr, &TMainForm::RollLogMenuItem,
     &TMainForm::RollLogMenuItemClick},
    {"CharactersMenuItem", text::kCharactersMenu, 0, false, nullptr, &TMainForm::CharactersMenuItem,
     &TMainForm::CharactersMenuItemClick},
    {"TableMenuItem", text::kTableMenu, 0, false, nullptr, &TMainForm::TableMenuItem,
     &TMainForm::TableMenuItemClick},
    {"ModifiersMenuItem", text::kModifiersMenu, 0, false, nullptr, &TMainForm::ModifiersMenuItem,
     &TMainForm::ModifiersMenuItemClick},
    {"DiceByHandMenuItem", text::kByHandMenu, 0, true, nullptr, &TMainForm::DiceByHandMenuItem,
     &TMainForm::DiceByHandMenuItemClick},
    {"SecretRollsMenuItem", text::kTableSecretMenu, 0, true, nullptr, &TMainForm::SecretRollsMenuItem,
     &TMainForm::SecretRollsMenuItemClick},
    {"AboutMenuItem", text::kAboutMenu, 0, false, nullptr, &TMainForm::AboutMenuItem,
     &TMainForm::AboutMenuItemClick},
    {"ExitMenuItem", text::kExitMenu, Qt::Key_X, false, "SeparatorMenuItem2", &TMainForm::ExitMenuItem,
     &TMainForm::ExitMenuItemClick},
}};

QAction* TMainForm::AddMenuItem(const MenuCommand& command) {
  if (command.separatorBefore != nullptr)
    MainPopupMenu->addSeparator()->setObjectName(QString::fromLatin1(command.separatorBefore));
  // The key is only shown: it acts through HandleShortcut, never the menu.
  QString caption = session_.Text(command.captionText);
  if (command.key != 0)
    caption += QLatin1Char('\t') +
               QKeySequence(Qt::CTRL | Qt::Key(command.key)).toString(QKeySequence::PortableText);
  QAction* item = MainPopupMenu->addAction(caption);
  item->setObjectName(QString::fromLatin1(command.name));
  item->setCheckable(command.checkable);
  // A checkable entry flips itself when chosen; the handlers set the mark themselves,
  // so the menu's own flip is taken back first.
  connect(item, &QAction::triggered, this, [this, item, click = command.click] {
    if (item->isCheckable()) item->setChecked(!item->isChecked());
    (this->*click)();
  });
  return item;
}

void TMainForm::BuildMainMenu() {
  MainPopupMenu = new QMenu(this);
  MainPopupMenu->setObjectName(QStringLiteral("MainPopupMenu"));
  MainPopupMenu->setCursor(Qt::PointingHandCursor);
  for (const MenuCommand& command : kMenuCommands) this->*command.item = AddMenuItem(command);
  ShowIconsMenuItem->setChecked(true);
  ShowCaptionsMenuItem->setChecked(true);
  // The odds setting lives in its switch; the check mark follows it.
  ShowOddsMenuItem->setChecked(session_.Odds().On());
  connect(&session_.Odds(), &OddsSwitch::Changed, ShowOddsMenuItem, &QAction::setChecked);
  // Dice by hand: as the odds, the switch holds the setting and the mark follows it.
  DiceByHandMenuItem->setChecked(session_.ByHand().On());
  connect(&session_.ByHand(), &HandRolls::Changed, DiceByHandMenuItem, &QAction::setChecked);
  // The secret switch is offered only to a game master seated at a table.
  TableLink& table = session_.Table();
  SecretRollsMenuItem->setVisible(table.GameMaster());
  SecretRollsMenuItem->setChecked(table.Secret());
  SecretRollsMenuItem->setToolTip(session_.Text(text::kTableSecretHint));
  connect(&table, &TableLink::GameMasterChanged, SecretRollsMenuItem, &QAction::setVisible);
  connect(&table, &TableLink::SecretChanged, SecretRollsMenuItem, &QAction::setChecked);
  connect(&table, &TableLink::MarkChanged, this, &TMainForm::ShowTableMark);
}

bool TMainForm::VerticalMode() const { return VerticalModeMenuItem->isChecked(); }
bool TMainForm::ShowIcons() const { return ShowIconsMenuItem->isChecked(); }
bool TMainForm::ShowCaptions() const { return ShowCaptionsMenuItem->isChecked(); }
void TMainForm::SetVerticalModeCheck(bool on) { VerticalModeMenuItem->setChecked(on); }
void TMainForm::SetShowIconsCheck(bool on) { ShowIconsMenuItem->setChecked(on); }
void TMainForm::SetShowCaptionsCheck(bool on) { ShowCaptionsMenuItem->setChecked(on); }

void TMainForm::SetQuickModeCheck(bool on) {
  QuickModeMenuItem->setChecked(on);
  session_.Quick().SetOn(on);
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
  if (!session_.Quick().On()) session_.Quick().CloseWindow();
}

void TMainForm::ShowOddsMenuItemClick() { session_.Odds().SetOn(!session_.Odds().On()); }

void TMainForm::DiceByHandMenuItemClick() { session_.ByHand().SetOn(!session_.ByHand().On()); }

void TMainForm::PreferencesMenuItemClick() {
  if (session_.Commands().showPreferences) session_.Commands().showPreferences();
}

void TMainForm::EditDiceMenuItemClick() {
  if (session_.Commands().editDiceList) session_.Commands().editDiceList();
}

void TMainForm::RollLogMenuItemClick() {
  TakeFirstPlace(session_, session_.RollLog().Window());
  session_.RollLog().ShowWindow();
}

void TMainForm::CharactersMenuItemClick() { session_.Commands().ShowCharacters(); }
void TMainForm::TableMenuItemClick() { session_.Table().ShowWindow(); }
void TMainForm::ModifiersMenuItemClick() { session_.Modifiers().ShowWindow(); }

void TMainForm::SecretRollsMenuItemClick() { session_.Table().SetSecret(!session_.Table().Secret()); }

// Green at the table, amber while connecting, red when the connection is lost; none away.
void TMainForm::ShowTableMark() {
  const TableLink& table = session_.Table();
  QColor colour;
  switch (table.CurrentMark()) {
    case TableLink::Mark::Away:
      break;
    case TableLink::Mark::Connecting:
      colour = QColor(0xF0, 0xB0, 0x20);
      break;
    case TableLink::Mark::Online:
      colour = QColor(0x30, 0xC0, 0x40);
      break;
    case TableLink::Mark::Offline:
      colour = QColor(0xE0, 0x30, 0x30);
      break;
  }
  GradientCaption->SetMark(colour, table.MarkHint());
}

void TMainForm::AboutMenuItemClick() {
  if (session_.Commands().showAbout) session_.Commands().showAbout();
}

void TMainForm::ApplyCaptionMode(bool captions) {
  if (!VerticalMode()) autoSize_ = captions;
  // Captions back on bring back the design size too, so that the bar is the one a
  // fresh start in this mode shows.
  buttonSize_ = captions ? kCaptionButtonSize : kIconButtonSize;
  LayOutButtons();
}

void TMainForm::ApplyVerticalMode(bool vertical) {
  const bool iconsOnly = ShowIcons() && !ShowCaptions();
  if (!iconsOnly) autoSize_ = !vertical;
  MainToolBar->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
  LayOutButtons();
}

void TMainForm::ApplyIcons(bool /*icons*/) { LayOutButtons(); }

void TMainForm::UpdateToolbarHints() { hintsShown_ = ShowIcons() && !ShowCaptions(); }

// Sizes the buttons for the current display: auto-sized buttons fit their own content,
// the others share the widest width, and no button is smaller than the button size.
void TMainForm::LayOutButtons() {
  if (layoutHeld_) return;
  const bool icons = ShowIcons();
  const bool captions = ShowCaptions();
  const Qt::ToolButtonStyle style = icons && captions ? Qt::ToolButtonTextUnderIcon
                                    : captions        ? Qt::ToolButtonTextOnly
                                                      : Qt::ToolButtonIconOnly;
  MainToolBar->setToolButtonStyle(style);
  ShowPicture(MenuButton, icons ? MenuPicture(VerticalMode()) : QString());
  for (const ToolInfo& info : kTools) {
    ShowPicture(toolButtons_[static_cast<std::size_t>(info.tool)],
                icons ? QString::fromLatin1(info.icon) : QString());
  }
  const QList<ToolbarButton*> buttons = AllButtons();
  int widest = buttonSize_.width();
  int tallest = buttonSize_.height();
  for (ToolbarButton* button : buttons) {
    button->setToolButtonStyle(style);
    widest = std::max(widest, button->sizeHint().width());
    tallest = std::max(tallest, button->sizeHint().height());
  }
  for (ToolbarButton* button : buttons) {
    const int width = autoSize_ ? std::max(buttonSize_.width(), button->sizeHint().width()) : widest;
    button->setFixedSize(width, tallest);
  }
  // Fit the bar and the window at once, not at the next layout pass.
  MainToolBar->layout()->invalidate();
  MainToolBar->layout()->activate();
  MainToolBar->adjustSize();
  if (layout() != nullptr) {
    layout()->invalidate();
    layout()->activate();
  }
}

}  // namespace tavu
