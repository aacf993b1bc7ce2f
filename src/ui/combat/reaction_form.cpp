/*
 * Builds the reaction window from a top row with the adjustment field, the roll button and the
 * verdict, an optional modifier line, an optional odds row and a reading pane for the band's
 * description. ReactionRoll adds the modified adjustment to 3d6, shows the band's verdict and
 * description, logs the roll and stores the total in lastRoll_ with rolled_ set. RefreshOdds runs
 * on changes to the adjustment, the modifiers and the odds setting; it redraws the modifier line
 * and, with the odds on, the band bar and its words. Until the first roll neither the bar nor the
 * words mark a band.
 */
#include "ui/combat/reaction_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/odds/reaction_odds.h"
#include "core/rules/reaction_rules.h"
#include "core/text_ids.h"
#include "ui/shell/record_texts.h"
#include "ui/shell/roll_log_link.h"
#include "ui/shell/session.h"
#include "ui/widgets/band_bar.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/described.h"
#include "ui/widgets/named.h"
#include "ui/widgets/odds_label.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/reading_pane.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/svg_icon.h"

namespace tavu {
namespace {

// Fixed height of the top row; it holds the 44 px button.
constexpr int kPanelHeight = 51;
// Shared by the verdict label and the odds words; both rows have a right margin of 4, so the words
// sit under the verdict.
constexpr int kResultWidth = 122;
// Bounds of the adjustment, used for both the field and Applied.
constexpr int kAdjustmentLimit = 20;

}  // namespace

TReactionForm::TReactionForm(Session& session, QWidget* parent) : TToolForm(Tool::Reaction, session, parent) {
  auto* layout = new QVBoxLayout(this);
  // No outer margins; each row sets its own.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  CreatePanel();
  CreateMemo();
  CreateOddsPanel();
  ReactionModifierLabel = MakeModifierLabel(this, "ReactionModifierLabel");
  ReactionModifierLabel->setContentsMargins(8, 0, 4, 2);
  layout->addWidget(ReactionPanel);
  layout->addWidget(ReactionModifierLabel);  // hidden, it takes no room
  layout->addWidget(ReactionOddsPanel);      // hidden, it takes no room
  // The description pane takes all spare height.
  layout->addWidget(ReactionResultMemo, 1);
  // The design size, or what longer captions need.
  setMinimumSize(QSize(320, 200).expandedTo(layout->totalMinimumSize()));
  // Opens at the minimum size.
  resize(minimumSize());
  connect(ReactionAdjSpinEdit, &SpinEdit::Changed, this, &TReactionForm::RefreshOdds);
  connect(&session_.Modifiers(), &ModifierBoard::Changed, this, &TReactionForm::RefreshOdds);
  connect(&session_.Odds(), &OddsSwitch::Changed, this, &TReactionForm::ApplyOddsDisplay);
  ApplyOddsDisplay(session_.Odds().On());
}

void TReactionForm::CreateOddsPanel() {
  ReactionOddsPanel = Named(new QWidget(this), "ReactionOddsPanel");
  ReactionOddsBar = Named(new BandBar(ReactionOddsPanel), "ReactionOddsBar");
  ReactionOddsLabel = MakeOddsLabel(ReactionOddsPanel, "ReactionOddsLabel");
  ReactionOddsLabel->setFixedWidth(kResultWidth);
  // At least one row high, so the odds row keeps its height while the words stay empty before the
  // first roll.
  ReactionOddsLabel->setMinimumHeight(OddsRowsHeight(ReactionOddsLabel, 1));
  auto* row = new QHBoxLayout(ReactionOddsPanel);
  row->setContentsMargins(8, 2, 4, 4);
  row->setSpacing(6);
  // The bar takes the width the fixed-width words leave.
  row->addWidget(ReactionOddsBar, 1);
  row->addWidget(ReactionOddsLabel);
}

void TReactionForm::ApplyOddsDisplay(bool on) {
  ReactionOddsPanel->setVisible(on);
  // RefreshOdds also updates the modifier line, so it still runs when the odds are switched off.
  RefreshOdds();
}

// The bar follows the adjustment at once; the words name the band of the last roll.
AppliedModifiers TReactionForm::Applied() const {
  return ApplyModifiers(session_, ModifierKind::Reaction, ReactionAdjSpinEdit->Value(), -kAdjustmentLimit,
                        kAdjustmentLimit);
}

void TReactionForm::RefreshOdds() {
  const AppliedModifiers applied = Applied();
  // Set before the odds check, so the modifier line is current with the odds on or off.
  ShowModifierLine(session_, ReactionModifierLabel, applied);
  if (!session_.Odds().On()) return;
  // Odds at the current modified adjustment.
  const ReactionOdds odds = OddsOfReaction(applied.Value());
  std::vector<BandBar::Segment> segments;
  // One segment per band: its share of the odds, coloured by the band's category.
  for (int band = 0; band < kReactionBandCount; ++band) {
    const QColor colour = ToQColor(ColourOf(session_.Colours(), ReactionBandAt(band).category));
    segments.push_back({odds[static_cast<std::size_t>(band)], colour});
  }
  // Marks the band of lastRoll_, a total that already includes the adjustment in force at that
  // roll; -1 marks none before any roll.
  ReactionOddsBar->SetSegments(std::move(segments), rolled_ ? ReactionBandIndex(lastRoll_) : -1);
  const std::string words = rolled_ ? ReactionBandOddsText(session_.Texts(), odds, lastRoll_) : std::string();
  SetOddsText(ReactionOddsLabel, QString::fromStdString(words));
}

void TReactionForm::CreatePanel() {
  ReactionPanel = Named(new QWidget(this), "ReactionPanel");
  // Fixed height keeps the top row from growing when the window is resized.
  ReactionPanel->setFixedHeight(kPanelHeight);

  ReactionAdjLabel =
      Named(new QLabel(session_.Text(text::kReactionAdjustmentLabel), ReactionPanel), "ReactionAdjLabel");
  ReactionAdjLabel->setWordWrap(true);

  ReactionAdjSpinEdit = Named(new SpinEdit(ReactionPanel), "ReactionAdjSpinEdit");
  ReactionAdjSpinEdit->SetRange(-kAdjustmentLimit, kAdjustmentLimit);
  ReactionAdjSpinEdit->SetValue(0);
  QFont bold = ReactionAdjSpinEdit->font();
  bold.setBold(true);
  ReactionAdjSpinEdit->setFont(bold);
  SetTextColour(ReactionAdjSpinEdit, ToQColor(kNavy));
  ReactionAdjSpinEdit->setFixedWidth(58);
  ReactionAdjLabel->setBuddy(ReactionAdjSpinEdit);
  connect(ReactionAdjSpinEdit, &SpinEdit::MouseDown, this, &TReactionForm::ReactionAdjEditMouseDown);

  ReactionButton = Named(new QPushButton(ReactionPanel), "ReactionButton");
  ReactionButton->setIcon(SvgIcon(QStringLiteral(":/icons/reaction_roll.svg")));
  ReactionButton->setIconSize(QSize(32, 32));
  ReactionButton->setFixedSize(44, 44);
  MakeDefaultButton(this, ReactionButton);
  ReactionButton->setCursor(Qt::PointingHandCursor);
  Describe(ReactionButton, session_.Text(text::kReactionRollName), session_.Text(text::kReactionRollHint));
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
  // The stretch pushes the verdict to the right edge.
  row->addStretch(1);
  row->addWidget(ReactionResultLabel);
}

void TReactionForm::CreateMemo() {
  ReactionResultMemo = Named(new QPlainTextEdit(this), "ReactionResultMemo");
  MakeReadingPane(ReactionResultMemo);
  // With the scroll bar always on, the text width stays the same for short and long descriptions.
  ReactionResultMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Describe(ReactionResultMemo, session_.Text(text::kReactionDescriptionName));
  SetTextColour(ReactionResultMemo, ToQColor(kNavy));
}

int TReactionForm::ReactionRoll() {
  const AppliedModifiers applied = Applied();
  const int adjustment = applied.Value();
  const int roll = session_.Dice().Roll3d6();
  // For example, a modified adjustment of -2 and a roll of 9 give n = 7; the colour, band and
  // verdict all come from 7, and the verdict ends in "(7)".
  const int n = adjustment + roll;
  SetTextColour(ReactionResultLabel, ToQColor(ReactionColour(session_.Colours(), n)));
  const ReactionBand& band = ReactionBandOf(n);
  const QString verdict =
      session_.Text(band.verdictText) + QStringLiteral(" (") + QString::number(n) + QStringLiteral(")");
  ReactionResultLabel->setText(verdict);
  ReactionResultMemo->setPlainText(session_.Text(band.descriptionText));
  // The log keeps the raw roll separate from the total, and shows the base adjustment with the
  // modifiers.
  AddToLog(
      {session_.Text(InfoOf(ToolId()).captionText),
       InputsWithModifiers(session_, InputsOfReaction(session_.Texts(), applied.effective.base), applied),
       QString::number(roll),
       verdict,
       {},
       ReactionCategory(n)});
  // Set before RefreshOdds, so the bar marks this roll's band and the words name it.
  lastRoll_ = n;
  rolled_ = true;
  RefreshOdds();
  session_.Modifiers().RollMade(ModifierKind::Reaction);
  // Returns the total, not the raw roll, so the quick result shows the total.
  return n;
}

void TReactionForm::ReactionButtonClick() {
  RunRoll([this] {
    const int n = ReactionRoll();
    ReportQuickResult(QuickCaption(), QString::number(n), ReactionResultLabel->text(),
                      ReactionResultMemo->toPlainText());
  });
}

void TReactionForm::ReactionAdjEditMouseDown(Qt::MouseButton button) {
  // Only a right click opens the number picker.
  if (button == Qt::RightButton) session_.Commands().ShowNumberPicker(this, ReactionAdjSpinEdit, true);
}

void TReactionForm::FormShow() {
  ReactionButton->setFocus();
  if (!session_.ByHand().On()) ReactionRoll();  // dice by hand wait for the button
}

}  // namespace tavu
