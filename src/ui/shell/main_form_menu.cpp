// The main window's command menu and its display modes.
#include <QAction>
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

QAction* TMainForm::AddMenuItem(const char* name, int captionText, const char* shortcut) {
  // The shortcut is only shown: the keys act through HandleShortcut, never the menu.
  QString caption = session_.Text(captionText);
  if (shortcut != nullptr) caption += QLatin1Char('\t') + QString::fromLatin1(shortcut);
  QAction* item = MainPopupMenu->addAction(caption);
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

void TMainForm::BuildMainMenu() {
  MainPopupMenu = new QMenu(this);
  MainPopupMenu->setObjectName(QStringLiteral("MainPopupMenu"));
  MainPopupMenu->setCursor(Qt::PointingHandCursor);
  VerticalModeMenuItem = AddMenuItem("VerticalModeMenuItem", text::kVerticalModeMenu, "Ctrl+V");
  ShowIconsMenuItem = AddMenuItem("ShowIconsMenuItem", text::kShowIconsMenu, "Ctrl+I");
  ShowCaptionsMenuItem = AddMenuItem("ShowCaptionsMenuItem", text::kShowCaptionsMenu, "Ctrl+S");
  QuickModeMenuItem = AddMenuItem("QuickModeMenuItem", text::kQuickModeMenu, "Ctrl+Q");
  ShowOddsMenuItem = AddMenuItem("ShowOddsMenuItem", text::kShowOddsMenu, nullptr);
  PreferencesMenuItem = AddMenuItem("PreferencesMenuItem", text::kPreferencesMenu, nullptr);
  EditDiceMenuItem = AddMenuItem("EditDiceMenuItem", text::kEditDiceMenu, nullptr);
  MainPopupMenu->addSeparator()->setObjectName(QStringLiteral("SeparatorMenuItem1"));
  CascadeMenuItem = AddMenuItem("CascadeMenuItem", text::kCascadeMenu, "Ctrl+C");
  HideAllMenuItem = AddMenuItem("HideAllMenuItem", text::kHideAllMenu, "Ctrl+H");
  RollLogMenuItem = AddMenuItem("RollLogMenuItem", text::kRollLog, nullptr);
  CharactersMenuItem = AddMenuItem("CharactersMenuItem", text::kCharactersMenu, nullptr);
  TableMenuItem = AddMenuItem("TableMenuItem", text::kTableMenu, nullptr);
  ModifiersMenuItem = AddMenuItem("ModifiersMenuItem", text::kModifiersMenu, nullptr);
  DiceByHandMenuItem = AddMenuItem("DiceByHandMenuItem", text::kByHandMenu, nullptr);
  SecretRollsMenuItem = AddMenuItem("SecretRollsMenuItem", text::kTableSecretMenu, nullptr);
  AboutMenuItem = AddMenuItem("AboutMenuItem", text::kAboutMenu, nullptr);
  MainPopupMenu->addSeparator()->setObjectName(QStringLiteral("SeparatorMenuItem2"));
  ExitMenuItem = AddMenuItem("ExitMenuItem", text::kExitMenu, "Ctrl+X");

  for (QAction* item : {VerticalModeMenuItem, ShowIconsMenuItem, ShowCaptionsMenuItem, QuickModeMenuItem}) {
    item->setCheckable(true);
  }
  ShowIconsMenuItem->setChecked(true);
  ShowCaptionsMenuItem->setChecked(true);

  // A checkable entry flips itself when chosen; the handlers set the mark themselves,
  // so the menu's own flip is taken back first.
  const auto connectFlip = [this](QAction* item, void (TMainForm::*handler)()) {
    connect(item, &QAction::triggered, this, [this, item, handler] {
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
  ShowOddsMenuItem->setChecked(session_.Odds().On());
  connect(&session_.Odds(), &OddsSwitch::Changed, ShowOddsMenuItem, &QAction::setChecked);
  connectFlip(ShowOddsMenuItem, &TMainForm::ShowOddsMenuItemClick);
  // Dice by hand: as the odds, the switch holds the setting and the mark follows it.
  DiceByHandMenuItem->setCheckable(true);
  DiceByHandMenuItem->setChecked(session_.ByHand().On());
  connect(&session_.ByHand(), &HandRolls::Changed, DiceByHandMenuItem, &QAction::setChecked);
  connectFlip(DiceByHandMenuItem, &TMainForm::DiceByHandMenuItemClick);
  connect(PreferencesMenuItem, &QAction::triggered, this, &TMainForm::PreferencesMenuItemClick);
  connect(EditDiceMenuItem, &QAction::triggered, this, &TMainForm::EditDiceMenuItemClick);
  connect(CascadeMenuItem, &QAction::triggered, this, &TMainForm::CascadeMenuItemClick);
  connect(HideAllMenuItem, &QAction::triggered, this, &TMainForm::HideAllMenuItemClick);
  connect(RollLogMenuItem, &QAction::triggered, this, &TMainForm::RollLogMenuItemClick);
  connect(CharactersMenuItem, &QAction::triggered, this, &TMainForm::CharactersMenuItemClick);
  connect(TableMenuItem, &QAction::triggered, this, &TMainForm::TableMenuItemClick);
  connect(ModifiersMenuItem, &QAction::triggered, this, &TMainForm::ModifiersMenuItemClick);
  // The secret switch is offered only to a game master seated at a table.
  TableLink& table = session_.Table();
  SecretRollsMenuItem->setCheckable(true);
  SecretRollsMenuItem->setVisible(table.GameMaster());
  SecretRollsMenuItem->setChecked(table.Secret());
  SecretRollsMenuItem->setToolTip(session_.Text(text::kTableSecretHint));
  connect(&table, &TableLink::GameMasterChanged, SecretRollsMenuItem, &QAction::setVisible);
  connect(&table, &TableLink::SecretChanged, SecretRollsMenuItem, &QAction::setChecked);
  connectFlip(SecretRollsMenuItem, &TMainForm::SecretRollsMenuItemClick);
  connect(&table, &TableLink::MarkChanged, this, &TMainForm::ShowTableMark);
  connect(AboutMenuItem, &QAction::triggered, this, &TMainForm::AboutMenuItemClick);
  connect(ExitMenuItem, &QAction::triggered, this, &TMainForm::ExitMenuItemClick);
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
