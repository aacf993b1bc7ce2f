/*
 * Lays out the contest window: two skill sliders at its sides, a quick-contest box, a result
 * label, a roll button and an odds line. A contest runs whenever the window is shown or the button
 * is pressed. RunContest rolls 3d6 for each side, marks the rolls on the sliders, shows the crowns
 * the outcome names, and writes and logs the result. Moving a slider or toggling the box refreshes
 * the odds, and the program-wide odds switch shows or hides the odds line and resizes the window.
 */
#include "tools/contest_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "engine/dice_pool.h"
#include "odds/contest_odds.h"
#include "rolllog/ui/record_texts.h"
#include "rolllog/ui/shared_roll_log.h"
#include "shell/colour_qt.h"
#include "shell/odds_display.h"
#include "shell/texts.h"
#include "tools/contest_rules.h"
#include "tools/skill_slider.h"
#include "widgets/odds_label.h"
#include "widgets/picture_button.h"
#include "widgets/track_bar.h"

namespace tavu {
namespace {
constexpr int kQuickCheckText = 11400;
constexpr int kQuickCaptionText = 11433;
constexpr int kWidth = 272;
constexpr int kHeight = 219;
constexpr int kEdge = 4;
// Each slider's width is its tick labels, track bar and mark label side by side. The centre column
// spans what the two sliders and their 2-pixel gaps leave.
constexpr int kSliderWidth =
    SkillSlider::kTickLabelWidth + SkillSlider::kTrackBarWidth + SkillSlider::kMarkLabelWidth;
constexpr int kCentreLeft = kEdge + kSliderWidth + 2;
constexpr int kCentreWidth = kWidth - 2 * kCentreLeft;
constexpr QSize kCrownSize(28, 8);
// This lies below the design height kHeight, so the label only fits once ApplyOddsDisplay grows
// the window.
constexpr int kOddsTop = 213;  // under the sliders
constexpr int kOddsRows = 2;

// Side 2, for example, gives ContestTrackBar2, Contest2Label and Contest2MarkLabel.
SkillSliderNames SideNames(int side) {
  const QString number = QString::number(side);
  return {QStringLiteral("ContestTrackBar") + number,
          QStringLiteral("Contest") + number + QStringLiteral("Label"),
          QStringLiteral("Contest") + number + QStringLiteral("MarkLabel")};
}
}  // namespace

TContestForm::TContestForm(QWidget* parent) : TToolForm(Tool::Contest, parent) {
  slider1_ = new SkillSlider(this, SideNames(1), kEdge);
  // The second slider sits flush against the right edge, mirroring the first at kEdge.
  slider2_ = new SkillSlider(this, SideNames(2), kWidth - kEdge - kSliderWidth);
  ContestTrackBar1 = slider1_->Bar();
  ContestTrackBar2 = slider2_->Bar();
  Contest1MarkLabel = slider1_->MarkLabel();
  Contest2MarkLabel = slider2_->MarkLabel();
  // The crowns are placed from the track bars' geometry, so the sliders must exist first.
  WinnerImage1 = MakeCrown(QStringLiteral("WinnerImage1"), ContestTrackBar1);
  WinnerImage2 = MakeCrown(QStringLiteral("WinnerImage2"), ContestTrackBar2);

  QuickCheckBox = new QCheckBox(Text(kQuickCheckText), this);
  QuickCheckBox->setObjectName(QStringLiteral("QuickCheckBox"));
  QuickCheckBox->setChecked(true);
  QuickCheckBox->setCursor(Qt::PointingHandCursor);
  // The box is capped at the centre column's width and 24 pixels high, then centred across the
  // window.
  const QSize box = QuickCheckBox->sizeHint().boundedTo(QSize(kCentreWidth, 24));
  QuickCheckBox->setGeometry((kWidth - box.width()) / 2, 6, box.width(), box.height());

  ContestResultLabel = new QLabel(this);
  ContestResultLabel->setObjectName(QStringLiteral("ContestResultLabel"));
  ContestResultLabel->setAlignment(Qt::AlignCenter);
  ContestResultLabel->setWordWrap(true);
  SetTextColour(ContestResultLabel, Qt::black);
  ContestResultLabel->setGeometry(kCentreLeft, 32, kCentreWidth, 130);

  ContestButton = MakePictureButton(this, QStringLiteral("ContestButton"),
                                    QStringLiteral(":/icons/dice_three.svg"), QSize(66, 20));
  ContestButton->setGeometry((kWidth - 80) / 2, 168, 80, 35);
  MakeDefaultButton(this, ContestButton);

  connect(ContestButton, &QPushButton::clicked, this, &TContestForm::ContestButtonClick);
  connect(slider1_, &SkillSlider::Changed, this, &TContestForm::ContestTrackBar1Change);
  connect(slider2_, &SkillSlider::Changed, this, &TContestForm::ContestTrackBar2Change);

  ContestOddsLabel = MakeOddsLabel(this, "ContestOddsLabel");
  // The label is tall enough for two rows of odds text.
  ContestOddsLabel->setGeometry(8, kOddsTop, kWidth - 16, OddsRowsHeight(ContestOddsLabel, kOddsRows));
  connect(QuickCheckBox, &QCheckBox::toggled, this, &TContestForm::RefreshOdds);
  // The call after the connection sets the starting visibility and size once, before any switch
  // change arrives.
  connect(&OddsDisplay(), &OddsSwitch::Changed, this, &TContestForm::ApplyOddsDisplay);
  ApplyOddsDisplay(ShowOdds());
}

// With the odds off the window keeps its design size; with them on it grows by the line.
void TContestForm::ApplyOddsDisplay(bool on) {
  ContestOddsLabel->setVisible(on);
  setFixedSize(kWidth, on ? ContestOddsLabel->geometry().bottom() + 5 : kHeight);
  RefreshOdds();
}

void TContestForm::RefreshOdds() {
  // Hidden odds are not computed; ApplyOddsDisplay calls this again when they are turned on.
  if (!ShowOdds()) return;
  const int skill1 = slider1_->Value();
  const int skill2 = slider2_->Value();
  // The odds follow the same quick or regular mode the next contest will use.
  const std::string text = QuickCheckBox->isChecked()
                               ? QuickContestOddsText(OddsOfQuickContest(skill1, skill2))
                               : RegularContestOddsText(OddsOfRegularContest(skill1, skill2));
  ContestOddsLabel->setText(QString::fromStdString(text));
}

QLabel* TContestForm::MakeCrown(const QString& name, const TrackBar* over) {
  auto* crown = new QLabel(this);
  crown->setObjectName(name);
  // Centred over the bar's middle, one pixel to the right, at the window's top edge.
  crown->setGeometry(over->geometry().center().x() - kCrownSize.width() / 2 + 1, 0, kCrownSize.width(),
                     kCrownSize.height());
  ShowPicture(crown, QStringLiteral(":/icons/crown.svg"));
  // Hidden until RunContest shows the crown its outcome names.
  crown->hide();
  return crown;
}

std::pair<int, int> TContestForm::RunContest() {
  const int roll1 = Roll3d6();
  const int skill1 = slider1_->Value();
  const int roll2 = Roll3d6();
  const int skill2 = slider2_->Value();
  slider1_->ShowRollBand(roll1);
  slider2_->ShowRollBand(roll2);
  const ContestOutcome outcome = QuickCheckBox->isChecked() ? QuickContest(skill1, roll1, skill2, roll2)
                                                            : RegularContest(skill1, roll1, skill2, roll2);
  // Each crown follows its own flag, so both or neither can show.
  WinnerImage1->setVisible(outcome.crown1);
  WinnerImage2->setVisible(outcome.crown2);
  ContestResultLabel->setText(QString::fromStdString(ContestHeader(roll1, roll2) + ContestText(outcome)));
  // The log gets the caption, mode and skills, the rolls as "roll1:roll2" and the outcome text,
  // without the header that the label shows.
  LogResult({Text(InfoOf(ToolId()).captionText),
             InputsOfContest(QuickCheckBox->isChecked(), skill1, skill2),
             QString::number(roll1) + QLatin1Char(':') + QString::number(roll2),
             QString::fromStdString(ContestText(outcome)),
             {},
             ResultCategory::Normal});
  // The rolls are returned so the button handler can report them.
  return {roll1, roll2};
}

void TContestForm::FormShow() {
  ContestButton->setFocus();
  // Showing the window runs a fresh contest; only a button click also reports one.
  RunContest();
  // The skill marks are redrawn after the contest has set the roll bands.
  slider1_->RefreshSkillMark();
  slider2_->RefreshSkillMark();
}

void TContestForm::ContestTrackBar1Change() {
  slider1_->RefreshSkillMark();
  RefreshOdds();
}

void TContestForm::ContestTrackBar2Change() {
  slider2_->RefreshSkillMark();
  RefreshOdds();
}

void TContestForm::ContestButtonClick() {
  const auto [roll1, roll2] = RunContest();
  // The report carries the label's full text, header included, unlike the log entry.
  ReportQuickResult(Text(kQuickCaptionText),
                    QString::number(roll1) + QLatin1Char(':') + QString::number(roll2),
                    ContestResultLabel->text(), {});
}

}  // namespace tavu
