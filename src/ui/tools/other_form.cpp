/*
 * Rolls the line selected in the dice list, shows its total in large digits and, when the odds
 * setting is on, shows that line's odds under the list. The button, a click, a double click and
 * Enter in the list all lead to DiceListBoxDblClick, which runs RollSelectedLine inside RunRoll
 * and then reports the quick result. skipClick_ keeps the click that ends a double click from
 * rolling a second time, and each new mouse press in the list clears it. The odds line follows the
 * selection and the odds setting, and a reset of the dice-line model selects the first line again.
 */
#include "ui/tools/other_form.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>
#include <utility>

#include "core/odds/line_odds.h"
#include "core/text_ids.h"
#include "ui/shell/expression_message.h"
#include "ui/shell/roll_log_link.h"
#include "ui/shell/session.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/described.h"
#include "ui/widgets/large_digits.h"
#include "ui/widgets/odds_label.h"
#include "ui/widgets/picture_button.h"

namespace tavu {
namespace {
// The width is fixed; the height starts at kDesignHeight and can shrink to kMinimumHeight, with
// the list taking whatever the fixed-height label and panel leave.
constexpr int kWidth = 200;
constexpr int kMinimumHeight = 200;
constexpr int kDesignHeight = 300;
constexpr int kLabelHeight = 75;
constexpr int kPanelHeight = 40;
}  // namespace

TOtherForm::TOtherForm(Session& session, QWidget* parent) : TToolForm(Tool::Other, session, parent) {
  CreateControls();
  connect(OtherButton, &QPushButton::clicked, this, &TOtherForm::OtherButtonClick);
  connect(EditButton, &QPushButton::clicked, this, &TOtherForm::EditButtonClick);
  connect(DiceListBox, &QListView::clicked, this, &TOtherForm::DiceListBoxClick);
  connect(DiceListBox, &QListView::doubleClicked, this, &TOtherForm::ListDoubleClicked);
  // A reset of the model leaves the view with no selection, so the first line is picked again.
  connect(session_.DiceLines().Model(), &QAbstractItemModel::modelReset, this, &TOtherForm::SelectFirstLine);
  // Enter reaches the list itself and mouse presses reach its viewport, so eventFilter watches
  // both.
  DiceListBox->installEventFilter(this);
  DiceListBox->viewport()->installEventFilter(this);
  // The selection model exists only once CreateControls has set the list's model, so this
  // connection must come after it.
  connect(DiceListBox->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TOtherForm::RefreshOdds);
  connect(&session_.Odds(), &OddsSwitch::Changed, this, &TOtherForm::ApplyOddsDisplay);
  // Sets the odds line to the setting in force now; later switches arrive through Changed.
  ApplyOddsDisplay(session_.Odds().On());
  // Selected before the window is shown, so FormShow has a line to roll.
  SelectFirstLine();
  setFixedWidth(kWidth);
  setMinimumHeight(kMinimumHeight);
  resize(kWidth, kDesignHeight);
}

void TOtherForm::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  RollResultLabel = new QLabel(this);
  RollResultLabel->setObjectName(QStringLiteral("RollResultLabel"));
  MakeLargeDigits(RollResultLabel);
  RollResultLabel->setFixedHeight(kLabelHeight);
  layout->addWidget(RollResultLabel);

  OtherPanel = new QWidget(this);
  OtherPanel->setObjectName(QStringLiteral("OtherPanel"));
  OtherPanel->setFixedHeight(kPanelHeight);
  auto* panelLayout = new QHBoxLayout(OtherPanel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->setSpacing(0);
  OtherButton = MakePictureButton(OtherPanel, QStringLiteral("OtherButton"),
                                  QStringLiteral(":/icons/dice_four.svg"), QSize(89, 20));
  OtherButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  OtherButton->setFixedHeight(kPanelHeight);
  EditButton = MakePictureButton(OtherPanel, QStringLiteral("EditButton"),
                                 QStringLiteral(":/icons/edit_dice.svg"), QSize(24, 24));
  EditButton->setFlat(true);
  EditButton->setFixedSize(kPanelHeight, kPanelHeight);
  Describe(OtherButton, session_.Text(text::kDiceLineRollName), session_.Text(text::kDiceLineRollHint));
  Describe(EditButton, session_.Text(text::kEditDiceListName), session_.Text(text::kEditDiceListHint));
  panelLayout->addWidget(OtherButton);
  panelLayout->addWidget(EditButton);
  layout->addWidget(OtherPanel);

  DiceListBox = new QListView(this);
  DiceListBox->setObjectName(QStringLiteral("DiceListBox"));
  DiceListBox->setModel(session_.DiceLines().Model());
  DiceListBox->setSelectionMode(QAbstractItemView::SingleSelection);
  DiceListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DiceListBox->viewport()->setCursor(Qt::PointingHandCursor);
  Describe(DiceListBox, session_.Text(text::kDiceListCaption));
  // Stretch 1 gives the list every pixel the fixed-height rows above and below do not use.
  layout->addWidget(DiceListBox, 1);
  MakeDefaultButton(this, OtherButton);

  // Under the list; hidden, it takes no room, so the odds off leave the layout as designed.
  OtherOddsLabel = MakeOddsLabel(this, "OtherOddsLabel");
  OtherOddsLabel->setContentsMargins(4, 1, 4, 1);
  // One row of odds text plus 2 for the top and bottom margins of 1 each.
  OtherOddsLabel->setFixedHeight(OddsRowsHeight(OtherOddsLabel, 1) + 2);
  layout->addWidget(OtherOddsLabel);
}

void TOtherForm::ApplyOddsDisplay(bool on) {
  OtherOddsLabel->setVisible(on);
  RefreshOdds();
}

// A line that rolls no dice (or no line at all) has no odds: the line stays empty.
void TOtherForm::RefreshOdds() {
  // With the odds off the label is hidden and left as it is; ApplyOddsDisplay refreshes it when
  // the setting comes back on.
  if (!session_.Odds().On()) return;
  const QModelIndex line = SelectedLine();
  // No selection gives an invalid index, which skips the odds and leaves the label empty.
  const auto odds = line.isValid() ? OddsOfExpression(line.data().toString().toStdString()) : std::nullopt;
  SetOddsText(OtherOddsLabel,
              odds ? QString::fromStdString(ExpressionOddsText(session_.Texts(), *odds)) : QString());
}

void TOtherForm::SelectFirstLine() {
  // On an empty list the index is invalid, nothing gets selected, and RefreshOdds then empties the
  // odds line.
  const QModelIndex first = session_.DiceLines().Model()->index(0, 0);
  if (first.isValid()) DiceListBox->setCurrentIndex(first);
  RefreshOdds();
}

QModelIndex TOtherForm::SelectedLine() const {
  // The list allows a single selection, so at most one index is returned.
  const QModelIndexList selected = DiceListBox->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? QModelIndex() : selected.first();
}

bool TOtherForm::RollSelectedLine() {
  const QModelIndex line = SelectedLine();
  // Clearing here keeps an earlier total from standing next to a line that was never rolled.
  if (!line.isValid()) {
    RollResultLabel->clear();
    return false;
  }
  const QString dice = line.data().toString();
  const ExpressionRoll roll = RollExpression(session_, dice, this);
  // The category taken from the total sets the colour the label is painted with.
  const ResultCategory category = TotalCategory(roll.total);
  session_.PaintResult(RollResultLabel, category);
  RollResultLabel->setText(QString::number(roll.total));
  // A refused line rolled nothing: the window shows its 0, the log has no row for it.
  if (roll.status != ExpressionStatus::Rolled) return true;
  AddToLog({session_.Text(InfoOf(ToolId()).captionText),
            dice,
            QString::number(roll.total),
            QString::number(roll.total),
            {},
            category,
            true});
  // Returns true even for a refused line, so the quick report still runs with the 0 shown.
  return true;
}

void TOtherForm::FormShow() {
  // With the focus on the list, Enter rolls the selected line through eventFilter.
  DiceListBox->setFocus();
  if (!session_.ByHand().On()) RollSelectedLine();  // dice by hand wait for the button
}

void TOtherForm::DiceListBoxDblClick() {
  RunRoll([this] {
    if (!RollSelectedLine()) return;
    // Reports the text just set in the label, which is the total of this roll.
    ReportQuickResult(QuickCaption(), RollResultLabel->text(), {}, {});
  });
}

void TOtherForm::ListDoubleClicked() {
  // The release that ends a double click is reported as one more click: skip it.
  skipClick_ = true;
  DiceListBoxDblClick();
}

void TOtherForm::DiceListBoxClick() {
  // exchange reads and clears the flag in one step, so exactly one click is skipped after a double
  // click.
  if (std::exchange(skipClick_, false)) return;
  DiceListBoxDblClick();
}

void TOtherForm::OtherButtonClick() { DiceListBoxDblClick(); }
void TOtherForm::DiceListBoxKeyPress() { DiceListBoxDblClick(); }

void TOtherForm::EditButtonClick() { session_.Commands().ClickEditDiceMenu(); }

bool TOtherForm::eventFilter(QObject* watched, QEvent* event) {
  // A new press starts a fresh click, which clears a flag left over from a double click that was
  // not followed by a click.
  if (watched == DiceListBox->viewport() && event->type() == QEvent::MouseButtonPress) skipClick_ = false;
  if (watched == DiceListBox && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return and Enter roll the line, and returning true keeps the list from handling the key as
    // well.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      DiceListBoxKeyPress();
      return true;
    }
  }
  return TToolForm::eventFilter(watched, event);
}

}  // namespace tavu
