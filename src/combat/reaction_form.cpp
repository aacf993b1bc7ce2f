/*
 * Builds the reaction window: a top row with the adjustment, roll button and verdict, a
 * hidden-when-off odds row, and a read-only memo with the band's description. ReactionRoll adds
 * the adjustment to a 3d6 roll, picks the band of the total and fills the label, the memo and the
 * roll log. It keeps the total for RefreshOdds, which draws the band odds for the current
 * adjustment and marks the last roll's band. A button click also reports to the quick window; each
 * showing rolls once without that report.
 */
#include "combat/reaction_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "combat/reaction_rules.h"
#include "engine/dice_pool.h"
#include "odds/reaction_odds.h"
#include "rolllog/ui/record_texts.h"
#include "rolllog/ui/shared_roll_log.h"
#include "shell/colour_qt.h"
#include "shell/number_picker.h"
#include "shell/odds_display.h"
#include "shell/texts.h"
#include "widgets/band_bar.h"
#include "widgets/named.h"
#include "widgets/odds_label.h"
#include "widgets/picture_button.h"
#include "widgets/spin_edit.h"
#include "widgets/svg_icon.h"

namespace tavu {
namespace {

constexpr int kPanelHeight = 51;
// The verdict label and the odds words both take this width at the right end of their rows.
constexpr int kResultWidth = 122;
// The adjustment runs from -20 to +20.
constexpr int kAdjustmentLimit = 20;
// Text id of the adjustment label's caption, looked up through Text.
constexpr int kAdjLabelText = 11406;


}  // namespace

TReactionForm::TReactionForm(QWidget* parent) : TToolForm(Tool::Reaction, parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  CreatePanel();
  CreateMemo();
  // The parts are made first and only then put into the layout; the memo's stretch of 1 gives it
  // all spare height.
  CreateOddsPanel();
  layout->addWidget(ReactionPanel);
  layout->addWidget(ReactionOddsPanel);  // hidden, it takes no room
  layout->addWidget(ReactionResultMemo, 1);
  setMinimumSize(320, 200);
  resize(320, 200);
  // Any change of the adjustment redraws the odds bar at once.
  connect(ReactionAdjSpinEdit, &SpinEdit::Changed, this, &TReactionForm::RefreshOdds);
  connect(&OddsDisplay(), &OddsSwitch::Changed, this, &TReactionForm::ApplyOddsDisplay);
  // Sets the odds row to the switch's current state; before any roll no band is marked and the
  // words stay empty.
  ApplyOddsDisplay(ShowOdds());
}

void TReactionForm::CreateOddsPanel() {
  ReactionOddsPanel = Named(new QWidget(this), "ReactionOddsPanel");
  ReactionOddsBar = Named(new BandBar(ReactionOddsPanel), "ReactionOddsBar");
  ReactionOddsLabel = MakeOddsLabel(ReactionOddsPanel, "ReactionOddsLabel");
  ReactionOddsLabel->setFixedWidth(kResultWidth);
  auto* row = new QHBoxLayout(ReactionOddsPanel);
  row->setContentsMargins(8, 2, 4, 4);
  row->setSpacing(6);
  row->addWidget(ReactionOddsBar, 1);
  row->addWidget(ReactionOddsLabel);
}

void TReactionForm::ApplyOddsDisplay(bool on) {
  ReactionOddsPanel->setVisible(on);
  // Switching on recomputes at once, since RefreshOdds does nothing while the display is off.
  RefreshOdds();
}

// The bar follows the adjustment at once; the words name the band of the last roll.
void TReactionForm::RefreshOdds() {
  if (!ShowOdds()) return;
  const ReactionOdds odds = OddsOfReaction(ReactionAdjSpinEdit->Value());
  std::vector<BandBar::Segment> segments;
  // One segment per band, in band order, sized by that band's odds and coloured by its result
  // category.
  for (int band = 0; band < kReactionBandCount; ++band) {
    const QColor colour = ToQColor(ColourOf(ReactionBandAt(band).category));
    segments.push_back({odds[static_cast<std::size_t>(band)], colour});
  }
  // -1 marks no band until the first roll.
  ReactionOddsBar->SetSegments(std::move(segments), rolled_ ? ReactionBandIndex(lastRoll_) : -1);
  const std::string words = rolled_ ? ReactionBandOddsText(odds, lastRoll_) : std::string();
  ReactionOddsLabel->setText(QString::fromStdString(words));
}

void TReactionForm::CreatePanel() {
  ReactionPanel = Named(new QWidget(this), "ReactionPanel");
  ReactionPanel->setFixedHeight(kPanelHeight);

  ReactionAdjLabel = Named(new QLabel(Text(kAdjLabelText), ReactionPanel), "ReactionAdjLabel");
  ReactionAdjLabel->setWordWrap(true);

  ReactionAdjSpinEdit = Named(new SpinEdit(ReactionPanel), "ReactionAdjSpinEdit");
  ReactionAdjSpinEdit->SetRange(-kAdjustmentLimit, kAdjustmentLimit);
  ReactionAdjSpinEdit->SetValue(0);
  QFont bold = ReactionAdjSpinEdit->font();
  bold.setBold(true);
  ReactionAdjSpinEdit->setFont(bold);
  SetTextColour(ReactionAdjSpinEdit, ToQColor(kNavy));
  ReactionAdjSpinEdit->setFixedWidth(58);
  // The label's mnemonic, if its text has one, moves focus to the spin edit.
  ReactionAdjLabel->setBuddy(ReactionAdjSpinEdit);
  connect(ReactionAdjSpinEdit, &SpinEdit::MouseDown, this, &TReactionForm::ReactionAdjEditMouseDown);

  ReactionButton = Named(new QPushButton(ReactionPanel), "ReactionButton");
  ReactionButton->setIcon(SvgIcon(QStringLiteral(":/icons/reaction_roll.svg")));
  ReactionButton->setIconSize(QSize(32, 32));
  ReactionButton->setFixedSize(44, 44);
  MakeDefaultButton(this, ReactionButton);
  ReactionButton->setCursor(Qt::PointingHandCursor);
  // The icon-only button takes the tool's caption as its accessible name.
  ReactionButton->setAccessibleName(Text(InfoOf(Tool::Reaction).captionText));
  connect(ReactionButton, &QPushButton::clicked, this, &TReactionForm::ReactionButtonClick);

  ReactionResultLabel = Named(new QLabel(ReactionPanel), "ReactionResultLabel");
  ReactionResultLabel->setFixedWidth(kResultWidth);
  ReactionResultLabel->setWordWrap(true);
  ReactionResultLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QFont strong = ReactionResultLabel->font();
  strong.setBold(true);
  ReactionResultLabel->setFont(strong);
  SetTextColour(ReactionResultLabel, Qt::black);

  auto* row = new QHBoxLayout(ReactionPanel);
  row->setContentsMargins(8, 0, 4, 0);
  row->setSpacing(6);
  row->addWidget(ReactionAdjLabel);
  row->addWidget(ReactionAdjSpinEdit);
  row->addSpacing(4);
  row->addWidget(ReactionButton);
  // The stretch pushes the verdict label to the row's right end.
  row->addStretch(1);
  row->addWidget(ReactionResultLabel);
}

void TReactionForm::CreateMemo() {
  ReactionResultMemo = Named(new QPlainTextEdit(this), "ReactionResultMemo");
  ReactionResultMemo->setReadOnly(true);
  ReactionResultMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Click focus keeps the memo out of the Tab order.
  ReactionResultMemo->setFocusPolicy(Qt::ClickFocus);
  SetTextColour(ReactionResultMemo, ToQColor(kNavy));
}

// For example, adjustment +2 and a roll of 11 give 13: the label shows band 13's verdict followed
// by " (13)" in that total's colour, and the log row keeps the adjustment's inputs, the raw 11 and
// the verdict.
int TReactionForm::ReactionRoll() {
  const int adjustment = ReactionAdjSpinEdit->Value();
  const int roll = Roll3d6();
  const int n = adjustment + roll;
  SetTextColour(ReactionResultLabel, ToQColor(ReactionColour(n)));
  const ReactionBand& band = ReactionBandOf(n);
  const QString verdict =
      Text(band.verdictText) + QStringLiteral(" (") + QString::number(n) + QStringLiteral(")");
  ReactionResultLabel->setText(verdict);
  ReactionResultMemo->setPlainText(Text(band.descriptionText));
  LogResult({Text(InfoOf(ToolId()).captionText),
             InputsOfReaction(adjustment),
             QString::number(roll),
             verdict,
             {},
             ReactionCategory(n)});
  // Set before RefreshOdds, which reads both to mark the band and word the odds.
  lastRoll_ = n;
  rolled_ = true;
  RefreshOdds();
  return n;
}

void TReactionForm::ReactionButtonClick() {
  // The quick window gets the total, the verdict and the description that ReactionRoll has just
  // written.
  const int n = ReactionRoll();
  ReportQuickResult(Text(InfoOf(Tool::Reaction).quickCaptionText), QString::number(n),
                    ReactionResultLabel->text(), ReactionResultMemo->toPlainText());
}

void TReactionForm::ReactionAdjEditMouseDown(Qt::MouseButton button) {
  // Only a right click opens the number picker.
  if (button == Qt::RightButton) ShowNumberPicker(this, ReactionAdjSpinEdit, true);
}

void TReactionForm::FormShow() {
  ReactionButton->setFocus();
  // Each showing focuses the button and rolls once; no quick result is reported for this roll.
  ReactionRoll();
}

}  // namespace tavu
