/*
 * Shows the contest tool: two skill sliders at the window's edges with a crown above each, and
 * between them a quick-contest check box, the outcome text and the roll button. An optional
 * modifier block and odds line sit beneath. Each side's skill is its slider's value after its own
 * kind of modifiers, and the check box picks the quick or the regular rules for both the odds and
 * the roll. Every change ends in LayOutControls, directly or through RefreshOdds, which recomputes
 * all geometry from the texts' sizes and fixes the window's size. A roll draws two 3d6, shows
 * crowns and outcome, logs one row carrying both sides' modifiers and reports a roll made for each
 * side.
 */
#include "ui/tools/contest_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/odds/contest_odds.h"
#include "core/rolllog/contest_row.h"
#include "core/rules/contest_rules.h"
#include "core/rules/skill_scale_rules.h"
#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "ui/shell/record_texts.h"
#include "ui/shell/roll_log_link.h"
#include "ui/shell/session.h"
#include "ui/shell/text_adapter.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/described.h"
#include "ui/widgets/odds_label.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/skill_slider.h"
#include "ui/widgets/track_bar.h"
#include "ui/widgets/whole_phrases.h"

namespace tavu {
namespace {
constexpr int kWidth = 272;
constexpr int kHeight = 219;
constexpr int kEdge = 4;
// One slider's full width: its tick labels, track bar and mark label side by side.
constexpr int kSliderWidth =
    SkillSlider::kTickLabelWidth + SkillSlider::kTrackBarWidth + SkillSlider::kMarkLabelWidth;
constexpr int kCentreLeft = kEdge + kSliderWidth + 2;
// The centre column is symmetric: it starts 2 pixels past the left slider and ends 2 pixels before
// the right one.
constexpr int kCentreWidth = kWidth - 2 * kCentreLeft;
constexpr QSize kCrownSize(28, 8);
constexpr int kCrownTop = 3;  // clear of the window's edge, above the track's first tick
constexpr int kCheckTop = 6;
constexpr int kResultTop = 32;
constexpr int kResultHeight = 130;
constexpr int kButtonGap = 6;  // between the result and the button
constexpr QSize kButtonSize(80, 35);
constexpr int kOddsTop = 213;  // under the sliders
constexpr int kOddsGap = 10;   // between the button and the odds
constexpr int kOddsRows = 2;
constexpr int kOddsMargin = 8;
constexpr int kBottomMargin = 4;

// Side 2 gives "ContestTrackBar2", "Contest2Label" and "Contest2MarkLabel".
SkillSliderNames SideNames(int side) {
  const QString number = QString::number(side);
  return {QStringLiteral("ContestTrackBar") + number,
          QStringLiteral("Contest") + number + QStringLiteral("Label"),
          QStringLiteral("Contest") + number + QStringLiteral("MarkLabel")};
}
}  // namespace

TContestForm::TContestForm(Session& session, QWidget* parent) : TToolForm(Tool::Contest, session, parent) {
  slider1_ = new SkillSlider(this, SideNames(1), kEdge);
  // Placed at the mirrored x; LayOutControls moves it again when the window widens.
  slider2_ = new SkillSlider(this, SideNames(2), kWidth - kEdge - kSliderWidth);
  ContestTrackBar1 = slider1_->Bar();
  ContestTrackBar2 = slider2_->Bar();
  Contest1MarkLabel = slider1_->MarkLabel();
  Contest2MarkLabel = slider2_->MarkLabel();
  WinnerImage1 = MakeCrown(QStringLiteral("WinnerImage1"), ContestTrackBar1);
  WinnerImage2 = MakeCrown(QStringLiteral("WinnerImage2"), ContestTrackBar2);

  QuickCheckBox = new QCheckBox(session_.Text(text::kQuickContestCheck), this);
  QuickCheckBox->setObjectName(QStringLiteral("QuickCheckBox"));
  // Quick contests are chosen at the start.
  QuickCheckBox->setChecked(true);
  QuickCheckBox->setCursor(Qt::PointingHandCursor);

  ContestResultLabel = new QLabel(this);
  ContestResultLabel->setObjectName(QStringLiteral("ContestResultLabel"));
  ContestResultLabel->setAlignment(Qt::AlignCenter);
  ContestResultLabel->setWordWrap(true);
  SetTextColour(ContestResultLabel, Qt::black);

  ContestButton = MakePictureButton(this, QStringLiteral("ContestButton"),
                                    QStringLiteral(":/icons/dice_three.svg"), QSize(66, 20));
  MakeDefaultButton(this, ContestButton);
  Describe(ContestButton, session_.Text(text::kContestRollName), session_.Text(text::kContestRollHint));
  Describe(ContestTrackBar1, session_.Text(text::kLeftSkillName));
  Describe(ContestTrackBar2, session_.Text(text::kRightSkillName));

  connect(ContestButton, &QPushButton::clicked, this, &TContestForm::ContestButtonClick);
  connect(slider1_, &SkillSlider::Changed, this, &TContestForm::ContestTrackBar1Change);
  connect(slider2_, &SkillSlider::Changed, this, &TContestForm::ContestTrackBar2Change);

  ContestOddsLabel = MakeOddsLabel(this, "ContestOddsLabel");
  ContestOddsLabel->setWordWrap(true);
  ContestModifierLabel = MakeModifierLabel(this, "ContestModifierLabel");
  connect(&session_.Modifiers(), &ModifierBoard::Changed, this, &TContestForm::RefreshModifiers);
  // Toggling the box changes only the odds; an outcome already shown stays as it was rolled.
  connect(QuickCheckBox, &QCheckBox::toggled, this, &TContestForm::RefreshOdds);
  connect(&session_.Odds(), &OddsSwitch::Changed, this, &TContestForm::ApplyOddsDisplay);
  ApplyOddsDisplay(session_.Odds().On());
}

// With the odds off the window keeps its design size; with them on it grows by the line.
void TContestForm::ApplyOddsDisplay(bool on) {
  ContestOddsLabel->setVisible(on);
  // Both branches end in LayOutControls, since RefreshOdds lays out after setting its text.
  if (on)
    RefreshOdds();  // lays the window out for the new text
  else
    LayOutControls();
}

// The design places, grown where a text needs more room: a wider caption of the check
// box widens the centre column and the window, a longer outcome or odds text wraps into
// more lines and makes the window taller.
void TContestForm::LayOutControls() {
  // The centre widens to the check box's caption. For example, a hint 10 pixels wider than
  // kCentreWidth makes the window 10 pixels wider and moves the right slider 10 pixels right.
  const int centreWidth = std::max(kCentreWidth, QuickCheckBox->sizeHint().width());
  const int width = 2 * kCentreLeft + centreWidth;
  slider2_->MoveTo(width - kEdge - kSliderWidth);
  // Re-placed after the right slider moves, since each crown follows its track bar's geometry.
  PlaceCrown(WinnerImage1, ContestTrackBar1);
  PlaceCrown(WinnerImage2, ContestTrackBar2);
  // The check box is never given more than 24 pixels of height.
  const int checkHeight = std::min(QuickCheckBox->sizeHint().height(), 24);
  QuickCheckBox->setGeometry((width - QuickCheckBox->sizeHint().width()) / 2, kCheckTop,
                             QuickCheckBox->sizeHint().width(), checkHeight);
  // The outcome keeps at least its 130-pixel design height and grows when its wrapped text needs
  // more.
  const int resultHeight = std::max(kResultHeight, ContestResultLabel->heightForWidth(centreWidth));
  ContestResultLabel->setGeometry(kCentreLeft, kResultTop, centreWidth, resultHeight);
  const int buttonTop = kResultTop + resultHeight + kButtonGap;
  ContestButton->setGeometry((width - kButtonSize.width()) / 2, buttonTop, kButtonSize.width(),
                             kButtonSize.height());
  // At the design sizes, the button's top is 32 + 130 + 6 = 168, and 168 + 35 + 10 = 213 is
  // exactly kOddsTop. Only a taller outcome text pushes the lines and the bottom down.
  int bottom = std::max(kHeight, buttonTop + kButtonSize.height() + kOddsGap);
  // Under the sliders: the modifier line, then the odds.
  const int linesTop = std::max(kOddsTop, buttonTop + kButtonSize.height() + kOddsGap);
  const int linesWidth = width - 2 * kOddsMargin;
  int next = linesTop;
  if (ContestModifierLabel->isVisibleTo(this)) {
    const int height = ContestModifierLabel->heightForWidth(linesWidth);
    ContestModifierLabel->setGeometry(kOddsMargin, next, linesWidth, height);
    next += height;
  }
  if (ContestOddsLabel->isVisibleTo(this)) {
    const int oddsHeight =
        std::max(OddsRowsHeight(ContestOddsLabel, kOddsRows), ContestOddsLabel->heightForWidth(linesWidth));
    ContestOddsLabel->setGeometry(kOddsMargin, next, linesWidth, oddsHeight);
    next += oddsHeight;
  }
  // With no line shown, the bottom stays the one from the button and the design height.
  if (next != linesTop) bottom = next + kBottomMargin;
  setFixedSize(width, bottom);
}

std::pair<AppliedModifiers, AppliedModifiers> TContestForm::Applied() const {
  return {
      ApplyModifiers(session_, ModifierKind::ContestLeft, slider1_->Value(), kSkillMinimum, kSkillMaximum),
      ApplyModifiers(session_, ModifierKind::ContestRight, slider2_->Value(), kSkillMinimum, kSkillMaximum)};
}

// One line for each side a modifier applies to, the left side's first.
void TContestForm::RefreshModifiers() {
  // Both sides are recomputed together, so each slider's mark reflects its own modifiers.
  const auto [left, right] = Applied();
  slider1_->ShowSkillMark(left.Value());
  slider2_->ShowSkillMark(right.Value());
  QStringList lines;
  // A side with no modifiers adds no line; with neither side modified the label is hidden and
  // takes no room.
  for (const AppliedModifiers* side : {&left, &right})
    if (side->Any()) lines << ModifierLine(session_, *side);
  ContestModifierLabel->setVisible(!lines.isEmpty());
  SetOddsText(ContestModifierLabel, lines.join(QLatin1Char('\n')));
  // With the odds on, RefreshOdds lays the window out after updating the odds; otherwise the
  // layout runs directly for the changed modifier block.
  if (session_.Odds().On())
    RefreshOdds();
  else
    LayOutControls();
}

void TContestForm::RefreshOdds() {
  // With the odds off, nothing is rebuilt here; the callers lay out themselves in that case.
  if (!session_.Odds().On()) return;
  const auto [left, right] = Applied();
  const int skill1 = left.Value();
  const int skill2 = right.Value();
  // The check box picks both the odds sum and its wording.
  const std::string text =
      QuickCheckBox->isChecked()
          ? QuickContestOddsText(session_.Texts(), OddsOfQuickContest(skill1, skill2))
          : RegularContestOddsText(session_.Texts(), OddsOfRegularContest(skill1, skill2));
  SetOddsText(ContestOddsLabel, QString::fromStdString(text));
  LayOutControls();
}

QLabel* TContestForm::MakeCrown(const QString& name, const TrackBar* over) {
  auto* crown = new QLabel(this);
  crown->setObjectName(name);
  PlaceCrown(crown, over);
  ShowPicture(crown, QStringLiteral(":/icons/crown.svg"));
  Describe(crown, session_.Text(text::kWinnerPicture));
  crown->hide();
  return crown;
}

void TContestForm::PlaceCrown(QLabel* crown, const TrackBar* over) {
  // Centred on the track bar's centre x, shifted 1 pixel right: x = centre - 14 + 1 for the
  // 28-pixel crown.
  crown->setGeometry(over->geometry().center().x() - kCrownSize.width() / 2 + 1, kCrownTop,
                     kCrownSize.width(), kCrownSize.height());
}

std::pair<int, int> TContestForm::RunContest() {
  const int roll1 = session_.Dice().Roll3d6();
  const int roll2 = session_.Dice().Roll3d6();
  // Read after the dice, at roll time, so the outcome and the row use the modifiers in force then.
  const auto [left, right] = Applied();
  const int skill1 = left.Value();
  const int skill2 = right.Value();
  slider1_->ShowRollBand(roll1);
  slider2_->ShowRollBand(roll2);
  // Each rule gives the crowns to show along with the outcome; either, both or neither may be lit.
  const ContestOutcome outcome = QuickCheckBox->isChecked() ? QuickContest(skill1, roll1, skill2, roll2)
                                                            : RegularContest(skill1, roll1, skill2, roll2);
  WinnerImage1->setVisible(outcome.crown1);
  WinnerImage2->setVisible(outcome.crown2);
  ContestResultLabel->setText(KeepPhrasesWhole(
      QString::fromStdString(ContestHeader(roll1, roll2) + ContestText(session_.Texts(), outcome))));
  // Laid out after the text is set, since a longer outcome may wrap into more lines.
  LayOutControls();
  // The inputs are extended first with the left side's modifiers, then with the right side's. The
  // rolls are logged as "roll1:roll2", and the row's category is always Normal. A second text is
  // built from kContestRollWords with both rolls.
  AddToLog(
      {session_.Text(InfoOf(ToolId()).captionText),
       InputsWithModifiers(session_,
                           InputsWithModifiers(session_,
                                               InputsOfContest(session_.Texts(), QuickCheckBox->isChecked(),
                                                               left.effective.base, right.effective.base),
                                               left),
                           right),
       QString::number(roll1) + QLatin1Char(':') + QString::number(roll2),
       QString::fromStdString(ContestRowText(session_.Texts(), outcome)),
       {},
       ResultCategory::Normal},
      Format(session_.Texts(), text::kContestRollWords, {std::int64_t{roll1}, std::int64_t{roll2}}));
  // Both sides' kinds are told, each after the row is logged.
  session_.Modifiers().RollMade(ModifierKind::ContestLeft);
  session_.Modifiers().RollMade(ModifierKind::ContestRight);
  return {roll1, roll2};
}

void TContestForm::FormShow() {
  ContestButton->setFocus();
  if (OpeningRolls()) RunContest();
  // Runs after any opening contest, so marks, lines and layout show the state after that roll.
  RefreshModifiers();
}

void TContestForm::ContestTrackBar1Change() { RefreshModifiers(); }
void TContestForm::ContestTrackBar2Change() { RefreshModifiers(); }

void TContestForm::ContestButtonClick() {
  RunRoll([this] {
    // The rolls come back from RunContest, so the quick result uses the same "roll1:roll2" form as
    // the log.
    const auto [roll1, roll2] = RunContest();
    ReportQuickResult(QuickCaption(), QString::number(roll1) + QLatin1Char(':') + QString::number(roll2),
                      ContestResultLabel->text(), {});
  });
}

}  // namespace tavu
