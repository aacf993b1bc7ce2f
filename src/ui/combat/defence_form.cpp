/*
 * Builds the active-defence window: a 3 to 18 track bar with its number labels on the left and,
 * beside it, a column of posture list, shield, DBP and armour fields, a retreat box, the result
 * text and the roll button. Every input change (posture, retreat, the three fields or the modifier
 * board) runs RefreshDefenceMarks, which reads the inputs through ReadInputs, places the four
 * coloured marks beside the bar, updates the modifier line and then lays the column out again,
 * either directly or through RefreshOdds. DefenceRoll rolls 3d6, shades the bar from the roll down
 * to 3, writes the verdict, logs the roll and reports it to the modifier board. LayOutColumn is
 * the only place in this file that sizes the window, so any step that changes a text or the
 * visibility of a line ends by calling it.
 */
#include "ui/combat/defence_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "core/odds/defence_odds.h"
#include "core/rules/skill_scale_rules.h"
#include "core/text_ids.h"
#include "ui/shell/record_texts.h"
#include "ui/shell/roll_log_link.h"
#include "ui/shell/session.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/described.h"
#include "ui/widgets/named.h"
#include "ui/widgets/odds_label.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/svg_icon.h"
#include "ui/widgets/track_bar.h"
#include "ui/widgets/whole_phrases.h"

namespace tavu {
namespace {

constexpr int kScaleTop = 3;
constexpr int kScaleBottom = 18;  // the bar's positions; the value shown is 21 - position
constexpr int kScaleLabelLeft = 4;
constexpr int kScaleLabelWidth = 18;
constexpr int kScaleLabelHeight = 13;
// Label i, showing 18 - i, sits at top 12 + 12 * i, so "18" is at 12 and "3", the sixteenth, at
// 192.
constexpr int kScaleLabelFirstTop = 12;
constexpr int kScaleStep = 12;
constexpr int kBarTop = 8;
constexpr int kBarWidth = 34;
constexpr int kBarHeight = 203;  // twelve pixels a step, level with the labels
// 4 + 18 + 34 = 56: the marks start just right of the bar.
constexpr int kMarkLeft = kScaleLabelLeft + kScaleLabelWidth + kBarWidth;
constexpr int kMarkWidth = 30;
constexpr int kMarkHeight = 16;
constexpr int kMarkFontPixels = 13;
constexpr int kInputsLeft = 92;
constexpr int kInputsWidth = 171;
constexpr int kFieldWidth = 56;
constexpr int kFieldHeight = 24;
// Upper bound of the three fields and of the modified DBP in Applied.
constexpr int kFieldMaximum = 20;
// Design window size; LayOutColumn widens it by whatever the column needs beyond 171 px and
// heightens it for pushed rows and lines under the scale.
constexpr int kWidth = 269;
constexpr int kHeight = 215;
constexpr int kOddsTop = 213;  // under the scale
constexpr int kOddsMargin = 8;
constexpr int kBottomMargin = 4;
// The column's design rows, from the top: posture caption and list, the three fields,
// the retreat box, then the result with the button beside it.
constexpr int kPostureTop = 4;
constexpr int kPostureLabelHeight = 16;
constexpr int kPostureListTop = 21;
// Tops of the shield, DBP and armour rows, in the order LayOutColumn walks them.
constexpr int kFieldTops[] = {50, 76, 102};
constexpr int kRetreatTop = 129;
constexpr int kRetreatHeight = 20;
constexpr int kResultTop = 151;
constexpr int kResultLeftShift = 6;  // the result reaches a little left of the column
// 131 px; with the 6 px shift the result spans x 86 to 217, and the 44 px button starts at 219.
constexpr int kResultWidth = kInputsWidth - 40;
constexpr int kResultHeight = 62;
constexpr int kButtonSize = 44;
constexpr int kButtonDrop = 9;  // below the result's top

const QColor kTeal(0, 128, 128);
const QColor kBlue(0, 0, 255);

// Maps a roll onto a bar position as 21 - value: a roll of 11 is position 10, a roll of 3 is
// position 18.
int PositionOfValue(int value) { return kScaleTop + kScaleBottom - value; }

}  // namespace

TDefenceForm::TDefenceForm(Session& session, QWidget* parent) : TToolForm(Tool::Defence, session, parent) {
  // The compact dialog font keeps the labels beside the fields on the fixed window.
  QFont compact = font();
  compact.setPixelSize(11);
  setFont(compact);
  // Every child must exist before ApplyOddsDisplay below, since LayOutColumn measures and moves
  // all of them.
  CreateScale();
  CreateMarks();
  CreateInputs();
  CreateResult();
  DefenceOddsLabel = MakeOddsLabel(this, "DefenceOddsLabel");
  DefenceOddsLabel->setWordWrap(true);
  DefenceModifierLabel = MakeModifierLabel(this, "DefenceModifierLabel");
  connect(&session_.Odds(), &OddsSwitch::Changed, this, &TDefenceForm::ApplyOddsDisplay);
  connect(&session_.Modifiers(), &ModifierBoard::Changed, this, &TDefenceForm::RefreshDefenceMarks);
  // Lays the window out once; the marks are not placed here and stay hidden until an input changes
  // or a roll is made.
  ApplyOddsDisplay(session_.Odds().On());
}

// With the odds off the window keeps its design size; with them on it grows by the line.
void TDefenceForm::ApplyOddsDisplay(bool on) {
  // Visibility is set first because LayOutColumn uses isVisibleTo to decide whether to reserve
  // room for the odds line.
  DefenceOddsLabel->setVisible(on);
  // RefreshOdds returns at once with the odds off, so the off branch has to lay the column out
  // itself.
  if (on)
    RefreshOdds();  // lays the column out for the new text
  else
    LayOutColumn();
}

void TDefenceForm::RefreshOdds() {
  if (!session_.Odds().On()) return;
  // The odds come from the same inputs a roll would be judged against.
  SetOddsText(DefenceOddsLabel,
              QString::fromStdString(DefenceOddsText(session_.Texts(), OddsOfDefence(ReadInputs()))));
  LayOutColumn();
}

// The design places of the column beside the scale, grown where a text needs more room:
// the column widens to its widest caption, a caption or verdict of more lines pushes the
// rows below it down, and the odds wrap into more lines; the window grows to hold them.
void TDefenceForm::LayOutColumn() {
  // Example: if the retreat caption wants 190 px, the column is 190 wide, the window 288 (269 +
  // 19) and the result 150.
  const int width =
      std::max({kInputsWidth, DefencePosLabel->sizeHint().width(), RetreatCheckBox->sizeHint().width()});
  DefencePosLabel->setGeometry(kInputsLeft, kPostureTop, width, kPostureLabelHeight);
  DefencePosComboBox->setGeometry(kInputsLeft, kPostureListTop, width, kFieldHeight);
  int shift = 0;
  // Same order as kFieldTops: shield, DBP, armour.
  const std::array<std::pair<QLabel*, SpinEdit*>, 3> fields{
      {{ShieldPDLabel, ShieldPDSpinEdit}, {DBPLabel, DBPSpinEdit}, {ArmorPDLabel, ArmorPDSpinEdit}}};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto [label, field] = fields[i];
    const int labelWidth = width - kFieldWidth - 4;
    // A wrapped caption may need more than one field height; the row is never shorter than 24 px.
    const int height = std::max(kFieldHeight, label->heightForWidth(labelWidth));
    const int top = kFieldTops[i] + shift;
    label->setGeometry(kInputsLeft, top, labelWidth, height);
    // The field is centred on its caption: a 38 px caption puts the field 7 px lower and adds 14
    // to shift, dropping the retreat box, result and button by 14 px.
    field->setGeometry(kInputsLeft + width - kFieldWidth, top + (height - kFieldHeight) / 2, kFieldWidth,
                       kFieldHeight);
    shift += height - kFieldHeight;
  }
  RetreatCheckBox->setGeometry(kInputsLeft, kRetreatTop + shift, width, kRetreatHeight);
  // The result keeps the 40 px it leaves for the button at any column width.
  const int resultWidth = width - (kInputsWidth - kResultWidth);
  const int resultTop = kResultTop + shift;
  const int resultHeight = std::max(kResultHeight, DefenceResultLabel->heightForWidth(resultWidth));
  DefenceResultLabel->setGeometry(kInputsLeft - kResultLeftShift, resultTop, resultWidth, resultHeight);
  DefenceButton->setGeometry(kInputsLeft + width - kButtonSize, resultTop + kButtonDrop, kButtonSize,
                             kButtonSize);
  const int windowWidth = kWidth + width - kInputsWidth;
  const int contentBottom = resultTop + resultHeight;
  // isVisibleTo rather than isVisible, so the layout is right even before the window has been
  // shown.
  const bool modifierLine = DefenceModifierLabel->isVisibleTo(this);
  if (!DefenceOddsLabel->isVisibleTo(this) && !modifierLine) {
    // At design size contentBottom is 213, giving max(215, 215) = 215; each pixel the rows are
    // pushed down adds one to the height.
    setFixedSize(windowWidth, std::max(kHeight, contentBottom + kHeight - kResultTop - kResultHeight));
    return;
  }
  // Under the scale: the modifier line, then the odds.
  const int linesWidth = windowWidth - 2 * kOddsMargin;
  // The lines start under the scale at 213, or under the result if it has been pushed lower.
  int next = std::max(kOddsTop, contentBottom);
  if (modifierLine) {
    const int height = DefenceModifierLabel->heightForWidth(linesWidth);
    DefenceModifierLabel->setGeometry(kOddsMargin, next, linesWidth, height);
    next += height;
  }
  if (DefenceOddsLabel->isVisibleTo(this)) {
    // Never less than one row of odds, so a short text does not shrink the line.
    const int oddsHeight =
        std::max(OddsRowsHeight(DefenceOddsLabel, 1), DefenceOddsLabel->heightForWidth(linesWidth));
    DefenceOddsLabel->setGeometry(kOddsMargin, next, linesWidth, oddsHeight);
    next += oddsHeight;
  }
  setFixedSize(windowWidth, next + kBottomMargin);
}

void TDefenceForm::CreateScale() {
  DefenceTrackBar = Named(new TrackBar(this), "DefenceTrackBar");
  DefenceTrackBar->setRange(kScaleTop, kScaleBottom);
  DefenceTrackBar->setPageStep(1);
  DefenceTrackBar->setTickInterval(1);
  DefenceTrackBar->setTickPosition(QSlider::TicksBothSides);
  // The thumb is hidden; the bar shows only the selection band that DefenceRoll sets.
  DefenceTrackBar->SetThumbVisible(false);
  Describe(DefenceTrackBar, session_.Text(text::kDefenceScaleName));
  DefenceTrackBar->setGeometry(kScaleLabelLeft + kScaleLabelWidth, kBarTop, kBarWidth, kBarHeight);

  QFont font = this->font();
  font.setPixelSize(11);
  // i = 0 gives "18" at the top, i = 15 gives "3"; object names run Defence18Label to
  // Defence3Label.
  for (int i = 0; i < 16; ++i) {
    const int value = kScaleBottom - i;
    auto* label = new QLabel(QString::number(value), this);
    label->setObjectName(QStringLiteral("Defence%1Label").arg(value));
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(kScaleLabelLeft, kScaleLabelFirstTop + i * kScaleStep, kScaleLabelWidth,
                       kScaleLabelHeight);
    DefenceScaleLabels[static_cast<std::size_t>(i)] = label;
  }
}

QLabel* TDefenceForm::CreateMark(const char* name, const QColor& colour) {
  auto* mark = Named(new QLabel(this), name);
  QFont font = this->font();
  font.setPixelSize(kMarkFontPixels);
  mark->setFont(font);
  mark->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SetTextColour(mark, colour);
  mark->resize(kMarkWidth, kMarkHeight);
  mark->hide();  // placed by the first refresh
  return mark;
}

void TDefenceForm::CreateMarks() {
  ArmorPDMarkLabel = CreateMark("ArmorPDMarkLabel", kTeal);
  DBPMarkLabel = CreateMark("DBPMarkLabel", ToQColor(kGreen));
  ShieldPDMarkLabel = CreateMark("ShieldPDMarkLabel", ToQColor(kNavy));
  RetreatMarkLabel = CreateMark("RetreatMarkLabel", kBlue);
}

SpinEdit* TDefenceForm::CreateField(const char* name, QLabel* label, int top, const QColor& colour,
                                    int value) {
  // A design place only; LayOutColumn replaces it at the column's actual width.
  label->setGeometry(kInputsLeft, top, kInputsWidth - kFieldWidth - 4, kFieldHeight);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setWordWrap(true);
  auto* field = Named(new SpinEdit(this), name);
  field->SetRange(0, kFieldMaximum);
  field->SetValue(value);
  QFont bold = field->font();
  bold.setBold(true);
  field->setFont(bold);
  SetTextColour(field, colour);
  field->setGeometry(kInputsLeft + kInputsWidth - kFieldWidth, top, kFieldWidth, kFieldHeight);
  // The buddy lets the caption's mnemonic move focus to the field.
  label->setBuddy(field);
  // Each field change re-places the marks and refreshes the modifier line, odds and layout.
  connect(field, &SpinEdit::Changed, this, &TDefenceForm::RefreshDefenceMarks);
  return field;
}

void TDefenceForm::CreateInputs() {
  DefencePosLabel = Named(new QLabel(session_.Text(text::kPostureLabel), this), "DefencePosLabel");
  // Design tops of the posture rows; LayOutColumn later moves them to kPostureTop and
  // kPostureListTop at the column's width.
  DefencePosLabel->setGeometry(kInputsLeft, 4, kInputsWidth, 16);
  DefencePosComboBox = Named(new QComboBox(this), "DefencePosComboBox");
  // Rows come from consecutive text ids, and the row index is what PositionModifier and
  // InputsOfDefence receive, so the list order carries meaning.
  for (int row = 0; row < kPostureCount; ++row)
    DefencePosComboBox->addItem(session_.Text(text::kPostureBase + row));
  DefencePosComboBox->setCurrentIndex(0);
  DefencePosComboBox->setCursor(Qt::PointingHandCursor);
  DefencePosComboBox->setGeometry(kInputsLeft, 21, kInputsWidth, kFieldHeight);
  DefencePosLabel->setBuddy(DefencePosComboBox);
  connect(DefencePosComboBox, &QComboBox::currentIndexChanged, this, &TDefenceForm::RefreshDefenceMarks);

  ShieldPDLabel = Named(new QLabel(session_.Text(text::kShieldLabel), this), "ShieldPDLabel");
  ShieldPDSpinEdit = CreateField("ShieldPDSpinEdit", ShieldPDLabel, 50, ToQColor(kNavy), 0);
  connect(ShieldPDSpinEdit, &SpinEdit::MouseDown, this, &TDefenceForm::ShieldPDEditMouseDown);
  DBPLabel = Named(new QLabel(session_.Text(text::kDbpLabel), this), "DBPLabel");
  // DBP starts at 10; shield and armour start at 0.
  DBPSpinEdit = CreateField("DBPSpinEdit", DBPLabel, 76, ToQColor(kGreen), 10);
  connect(DBPSpinEdit, &SpinEdit::MouseDown, this, &TDefenceForm::DBPEditMouseDown);
  ArmorPDLabel = Named(new QLabel(session_.Text(text::kArmourLabel), this), "ArmorPDLabel");
  ArmorPDSpinEdit = CreateField("ArmorPDSpinEdit", ArmorPDLabel, 102, kTeal, 0);
  connect(ArmorPDSpinEdit, &SpinEdit::MouseDown, this, &TDefenceForm::ArmorPDEditMouseDown);

  RetreatCheckBox = Named(new QCheckBox(session_.Text(text::kRetreatCheck), this), "RetreatCheckBox");
  RetreatCheckBox->setCursor(Qt::PointingHandCursor);
  RetreatCheckBox->setGeometry(kInputsLeft, 129, kInputsWidth, 20);
  connect(RetreatCheckBox, &QCheckBox::toggled, this, &TDefenceForm::RefreshDefenceMarks);
}

void TDefenceForm::CreateResult() {
  DefenceResultLabel = Named(new QLabel(this), "DefenceResultLabel");
  DefenceResultLabel->setAlignment(Qt::AlignCenter);
  DefenceResultLabel->setWordWrap(true);
  SetTextColour(DefenceResultLabel, Qt::black);
  // Design place; LayOutColumn replaces it and grows the height for longer verdicts.
  DefenceResultLabel->setGeometry(kInputsLeft - 6, 151, kInputsWidth - 40, 62);

  DefenceButton = Named(new QPushButton(this), "DefenceButton");
  DefenceButton->setIcon(SvgIcon(QStringLiteral(":/icons/defence_roll.svg")));
  DefenceButton->setIconSize(QSize(32, 32));
  // x 219 is the right edge of the column, and top 160 is the result's top 151 plus kButtonDrop.
  DefenceButton->setGeometry(kInputsLeft + kInputsWidth - 44, 160, 44, 44);
  MakeDefaultButton(this, DefenceButton);
  DefenceButton->setCursor(Qt::PointingHandCursor);
  Describe(DefenceButton, session_.Text(text::kDefenceRollName), session_.Text(text::kDefenceRollHint));
  connect(DefenceButton, &QPushButton::clicked, this, &TDefenceForm::DefenceButtonClick);
}

// The modifiers in force move the dodge, block or parry within the field's range.
AppliedModifiers TDefenceForm::Applied() const {
  // ApplyModifiers is given 0 and kFieldMaximum as the bounds for the modified DBP.
  return ApplyModifiers(session_, ModifierKind::Defence, DBPSpinEdit->Value(), 0, kFieldMaximum);
}

DefenceInputs TDefenceForm::ReadInputs() const {
  // Member order: armour, modified DBP, posture modifier, retreat bonus, shield.
  return DefenceInputs{ArmorPDSpinEdit->Value(), Applied().Value(),
                       PositionModifier(DefencePosComboBox->currentIndex()),
                       RetreatBonus(RetreatCheckBox->isChecked()), ShieldPDSpinEdit->Value()};
}

void TDefenceForm::RefreshDefenceMarks() {
  const auto marks = DefenceMarks(ReadInputs());
  // Each label takes the mark at its own index, so this order has to follow the order of
  // DefenceMarks' result.
  const std::array<QLabel*, 4> labels = {ArmorPDMarkLabel, DBPMarkLabel, ShieldPDMarkLabel, RetreatMarkLabel};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    QLabel* label = labels[i];
    // A hidden mark keeps its last place and text.
    if (marks[i].visible) {
      label->move(kMarkLeft, DefenceMarkTop(marks[i].placedAt));
      // The text is "<" and the number, for example "<12".
      label->setText(QStringLiteral("<") + QString::number(marks[i].shown));
    }
    label->setVisible(marks[i].visible);
  }
  // The modifier line is set before the layout, since its visibility decides which lines go under
  // the scale.
  ShowModifierLine(session_, DefenceModifierLabel, Applied());
  // Both branches end in LayOutColumn.
  if (session_.Odds().On())
    RefreshOdds();
  else
    LayOutColumn();
}

int TDefenceForm::DefenceRoll() {
  const int roll = session_.Dice().Roll3d6();
  // Inputs and modifiers are read once, so the bar, the verdict, the log and its category all use
  // the same values.
  const DefenceInputs inputs = ReadInputs();
  const AppliedModifiers applied = Applied();
  // Selects from the roll's position to 18: a roll of 11 selects positions 10 to 18, values 11
  // down to 3.
  DefenceTrackBar->SetSelection(PositionOfValue(roll), kScaleBottom);
  RefreshDefenceMarks();
  const QString verdict = QString::fromStdString(DefenceVerdictText(session_.Texts(), inputs, roll));
  // The roll on the first line and the verdict under it; the layout follows because a longer
  // verdict can need more rows.
  DefenceResultLabel->setText(KeepPhrasesWhole(QString::number(roll) + QStringLiteral("\n") + verdict));
  LayOutColumn();
  // The log shows the base DBP and the modifiers separately, the raw roll and the verdict, and
  // takes its category from the defence total judged against the roll.
  AddToLog({session_.Text(InfoOf(ToolId()).captionText),
            InputsWithModifiers(
                session_,
                InputsOfDefence(session_.Texts(), inputs.armourPD, applied.effective.base, inputs.shieldPD,
                                DefencePosComboBox->currentIndex(), RetreatCheckBox->isChecked()),
                applied),
            QString::number(roll),
            verdict,
            {},
            CategoryOf(JudgeDefenceRoll(DefenceTotal(inputs), roll))});
  // Called after the log entry, which has already been built from the applied value captured
  // before the roll.
  session_.Modifiers().RollMade(ModifierKind::Defence);
  return roll;
}

void TDefenceForm::DefenceButtonClick() {
  RunRoll([this] {
    const int roll = DefenceRoll();
    // The quick result repeats the roll and the result text, which holds the roll and the verdict.
    ReportQuickResult(QuickCaption(), QString::number(roll), DefenceResultLabel->text(), QString());
  });
}

void TDefenceForm::ShieldPDEditMouseDown(Qt::MouseButton button) {
  // Only a right click opens the picker; other buttons leave the field to its normal handling.
  if (button == Qt::RightButton) session_.Commands().ShowNumberPicker(this, ShieldPDSpinEdit, false);
}

void TDefenceForm::DBPEditMouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) session_.Commands().ShowNumberPicker(this, DBPSpinEdit, false);
}

void TDefenceForm::ArmorPDEditMouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) session_.Commands().ShowNumberPicker(this, ArmorPDSpinEdit, false);
}

void TDefenceForm::FormShow() {
  // Focus on the button so Enter rolls; OpeningRolls decides whether showing the window also
  // rolls.
  DefenceButton->setFocus();
  if (OpeningRolls()) DefenceRoll();
}

}  // namespace tavu
