/*
 * Rolls one, two or three dice and shows their sum in large digits above a row of three buttons,
 * adding each roll to the log. Each button runs ShowSum with its number of dice inside RunRoll,
 * and then ReportRoll reports the sum that is shown as the quick result. When the window is shown
 * it rolls three dice, unless dice are rolled by hand.
 */
#include "ui/tools/roll_form.h"

#include <QLabel>
#include <QPushButton>

#include "core/text_ids.h"
#include "ui/shell/record_texts.h"
#include "ui/shell/roll_log_link.h"
#include "ui/shell/session.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/described.h"
#include "ui/widgets/large_digits.h"
#include "ui/widgets/picture_button.h"

namespace tavu {
namespace {
// A label 75 high over a row of buttons 35 high gives a fixed window of 180 by 110.
constexpr int kWidth = 180;
constexpr int kLabelHeight = 75;
constexpr int kButtonHeight = 35;
constexpr QSize kDiePicture(20, 20);
}  // namespace

TRollForm::TRollForm(Session& session, QWidget* parent) : TToolForm(Tool::Roll, session, parent) {
  RollResultLabel = new QLabel(this);
  RollResultLabel->setObjectName(QStringLiteral("RollResultLabel"));
  MakeLargeDigits(RollResultLabel);
  RollResultLabel->setGeometry(0, 0, kWidth, kLabelHeight);

  RollPanel = new QWidget(this);
  RollPanel->setObjectName(QStringLiteral("RollPanel"));
  RollPanel->setGeometry(0, kLabelHeight, kWidth, kButtonHeight);
  Roll1Button = MakePictureButton(RollPanel, QStringLiteral("Roll1Button"),
                                  QStringLiteral(":/icons/dice_one.svg"), kDiePicture);
  // The buttons start at x 0, 40 and 100 with widths 40, 60 and 80, so the row ends at 180,
  // exactly the window width.
  Roll1Button->setGeometry(0, 0, 40, kButtonHeight);
  Roll2Button = MakePictureButton(RollPanel, QStringLiteral("Roll2Button"),
                                  QStringLiteral(":/icons/dice_two.svg"), QSize(43, 20));
  Roll2Button->setGeometry(40, 0, 60, kButtonHeight);
  Roll3Button = MakePictureButton(RollPanel, QStringLiteral("Roll3Button"),
                                  QStringLiteral(":/icons/dice_three.svg"), QSize(66, 20));
  Roll3Button->setGeometry(100, 0, 80, kButtonHeight);
  MakeDefaultButton(this, Roll3Button);
  Describe(Roll1Button, session_.Text(text::kRoll1Name), session_.Text(text::kRoll1Hint));
  Describe(Roll2Button, session_.Text(text::kRoll2Name), session_.Text(text::kRoll2Hint));
  Describe(Roll3Button, session_.Text(text::kRoll3Name), session_.Text(text::kRoll3Hint));

  connect(Roll1Button, &QPushButton::clicked, this, &TRollForm::Roll1ButtonClick);
  connect(Roll2Button, &QPushButton::clicked, this, &TRollForm::Roll2ButtonClick);
  connect(Roll3Button, &QPushButton::clicked, this, &TRollForm::Roll3ButtonClick);
  setFixedSize(kWidth, kLabelHeight + kButtonHeight);
}

void TRollForm::ShowSum(int dice) {
  // Read at every roll, so a colour changed in the preferences applies from the next one.
  session_.PaintResult(RollResultLabel, ResultCategory::Normal);
  // The same string is shown in the label and written twice into the log row, so the window and
  // the log always agree.
  const QString sum = QString::number(session_.Dice().RollDice(dice));
  RollResultLabel->setText(sum);
  AddToLog({session_.Text(InfoOf(ToolId()).captionText),
            InputsOfRoll(session_.Texts(), dice),
            sum,
            sum,
            {},
            ResultCategory::Normal,
            true});
}

// Reads the label, so it must run after ShowSum has set the new sum.
void TRollForm::ReportRoll() { ReportQuickResult(QuickCaption(), RollResultLabel->text(), {}, {}); }

void TRollForm::FormShow() {
  Roll3Button->setFocus();
  if (!session_.ByHand().On()) ShowSum(3);  // dice by hand wait for the button
}

void TRollForm::Roll1ButtonClick() {
  RunRoll([this] {
    ShowSum(1);
    ReportRoll();
  });
}

void TRollForm::Roll2ButtonClick() {
  RunRoll([this] {
    ShowSum(2);
    ReportRoll();
  });
}

void TRollForm::Roll3ButtonClick() {
  RunRoll([this] {
    ShowSum(3);
    ReportRoll();
  });
}

}  // namespace tavu
