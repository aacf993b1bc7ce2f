/*
 * Shows the check tool: a skill slider, a large roll number and a verdict in a column to its
 * right, a roll button, and an optional modifier line and odds line below. Everywhere the skill is
 * the slider's value after the session's success modifiers, taken from Applied, so the slider's
 * mark, the odds, the verdict and the log row agree. Changes to the slider, the modifiers or the
 * odds switch all end in FitToLines, which sets the window's fixed size. A roll draws 3d6, paints
 * and logs the result, and only then tells the modifiers that a success roll was made.
 */
#include "ui/tools/check_form.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/odds/check_odds.h"
#include "core/rules/skill_scale_rules.h"
#include "core/rules/success_rules.h"
#include "core/text_ids.h"
#include "ui/shell/record_texts.h"
#include "ui/shell/roll_log_link.h"
#include "ui/shell/session.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/described.h"
#include "ui/widgets/large_digits.h"
#include "ui/widgets/odds_label.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/skill_slider.h"
#include "ui/widgets/track_bar.h"
#include "ui/widgets/whole_phrases.h"

namespace tavu {
namespace {
constexpr int kWidth = 230;
constexpr int kHeight = 219;
constexpr int kColumnLeft = 86;
// The right column runs from x 86 to 222, leaving 8 pixels at the edge: 230 - 86 - 8 = 136 wide.
constexpr int kColumnWidth = kWidth - kColumnLeft - 8;
constexpr int kOddsTop = 213;  // under the slider
constexpr int kOddsRows = 2;
constexpr int kOddsMargin = 8;
constexpr int kBottomMargin = 4;
}  // namespace

TCheckForm::TCheckForm(Session& session, QWidget* parent) : TToolForm(Tool::Check, session, parent) {
  // The slider sits at x 8, left of the column.
  slider_ = new SkillSlider(this, QStringLiteral("Check"), 8);
  CheckTrackBar = slider_->Bar();
  CheckMarkLabel = slider_->MarkLabel();

  CheckRollLabel = new QLabel(this);
  CheckRollLabel->setObjectName(QStringLiteral("CheckRollLabel"));
  MakeLargeDigits(CheckRollLabel);
  CheckRollLabel->setGeometry(kColumnLeft, 8, kColumnWidth, 75);

  CheckResultLabel = new QLabel(this);
  CheckResultLabel->setObjectName(QStringLiteral("CheckResultLabel"));
  CheckResultLabel->setAlignment(Qt::AlignCenter);
  CheckResultLabel->setWordWrap(true);
  SetTextColour(CheckResultLabel, Qt::black);
  CheckResultLabel->setGeometry(kColumnLeft, 88, kColumnWidth, 72);

  CheckButton = MakePictureButton(this, QStringLiteral("CheckButton"),
                                  QStringLiteral(":/icons/dice_three.svg"), QSize(66, 20));
  // Centred in the column: 86 + (136 - 80) / 2 = 114.
  CheckButton->setGeometry(kColumnLeft + (kColumnWidth - 80) / 2, 168, 80, 35);
  MakeDefaultButton(this, CheckButton);
  Describe(CheckButton, session_.Text(text::kCheckRollName), session_.Text(text::kCheckRollHint));
  Describe(CheckTrackBar, session_.Text(text::kSkillName));

  connect(CheckButton, &QPushButton::clicked, this, &TCheckForm::CheckButtonClick);
  connect(slider_, &SkillSlider::Changed, this, &TCheckForm::CheckTrackBarChange);

  CheckOddsLabel = MakeOddsLabel(this, "CheckOddsLabel");
  CheckOddsLabel->setWordWrap(true);
  CheckModifierLabel = MakeModifierLabel(this, "CheckModifierLabel");
  connect(&session_.Odds(), &OddsSwitch::Changed, this, &TCheckForm::ApplyOddsDisplay);
  connect(&session_.Modifiers(), &ModifierBoard::Changed, this, &TCheckForm::RefreshModifiers);
  // Sets the odds line's first visibility and the window's first size.
  ApplyOddsDisplay(session_.Odds().On());
}

// With the odds off the window keeps its design size; with them on it grows by the
// lines, two of them or as many as a longer text wraps into.
void TCheckForm::ApplyOddsDisplay(bool on) {
  CheckOddsLabel->setVisible(on);
  RefreshOdds();
}

void TCheckForm::RefreshOdds() {
  // The odds text is only rebuilt while the odds are on, but FitToLines runs either way, so
  // turning them off shrinks the window.
  if (session_.Odds().On())
    SetOddsText(CheckOddsLabel,
                QString::fromStdString(CheckOddsText(session_.Texts(), OddsOfCheck(Applied().Value()))));
  FitToLines();
}

AppliedModifiers TCheckForm::Applied() const {
  // The slider's skill with the success modifiers applied, bounded by the skill range.
  return ApplyModifiers(session_, ModifierKind::Success, slider_->Value(), kSkillMinimum, kSkillMaximum);
}

void TCheckForm::RefreshModifiers() {
  const AppliedModifiers applied = Applied();
  slider_->ShowSkillMark(applied.Value());
  ShowModifierLine(session_, CheckModifierLabel, applied);
  RefreshOdds();
}

// Under the slider: the modifier line, then the odds. With neither the window keeps its
// design size; the odds keep at least their two rows.
void TCheckForm::FitToLines() {
  // The lines span the window less both margins: 230 - 16 = 214.
  const int width = kWidth - 2 * kOddsMargin;
  int top = kOddsTop;
  if (CheckModifierLabel->isVisibleTo(this)) {
    const int height = CheckModifierLabel->heightForWidth(width);
    CheckModifierLabel->setGeometry(kOddsMargin, top, width, height);
    top += height;
  }
  if (session_.Odds().On()) {
    // The odds keep at least two rows even when their text is shorter.
    const int height =
        std::max(OddsRowsHeight(CheckOddsLabel, kOddsRows), CheckOddsLabel->heightForWidth(width));
    CheckOddsLabel->setGeometry(kOddsMargin, top, width, height);
    top += height;
  }
  // With nothing shown, top stays 213 and the design height of 219 is kept. Otherwise, for
  // example, a 20-pixel modifier line and 34-pixel odds give 213 + 20 + 34 + 4 = 271.
  setFixedSize(kWidth, top == kOddsTop ? kHeight : top + kBottomMargin);
}

void TCheckForm::RunCheck() {
  const int roll = session_.Dice().Roll3d6();
  // Read at roll time, so the verdict uses the modifiers in force at that moment.
  const AppliedModifiers applied = Applied();
  const int skill = applied.Value();
  slider_->ShowRollBand(roll);
  CheckRollLabel->setText(QString::number(roll));
  session_.PaintResult(CheckRollLabel, VerdictCategory(skill, roll));
  const QString verdict = QString::fromStdString(VerdictText(session_.Texts(), skill, roll));
  CheckResultLabel->setText(KeepPhrasesWhole(verdict));
  // The inputs are built from the unmodified base skill and then extended with the modifiers; the
  // verdict's category colours both the label and the row.
  AddToLog({session_.Text(InfoOf(ToolId()).captionText),
            InputsWithModifiers(session_, InputsOfCheck(session_.Texts(), applied.effective.base), applied),
            QString::number(roll),
            verdict,
            {},
            VerdictCategory(skill, roll)});
  // Reported only after the row is logged, so the logged modifiers are the ones this roll used.
  session_.Modifiers().RollMade(ModifierKind::Success);
}

void TCheckForm::FormShow() {
  CheckButton->setFocus();
  if (OpeningRolls()) RunCheck();
  // Runs after any opening roll, so the mark, modifier line and size show the state as it stands
  // after that roll.
  RefreshModifiers();
}

void TCheckForm::CheckTrackBarChange() { RefreshModifiers(); }

void TCheckForm::CheckButtonClick() {
  RunRoll([this] {
    RunCheck();
    // The quick result repeats the texts RunCheck has just put in the two labels.
    ReportQuickResult(QuickCaption(), CheckRollLabel->text(), CheckResultLabel->text(), {});
  });
}

}  // namespace tavu
