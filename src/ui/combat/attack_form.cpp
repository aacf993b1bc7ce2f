/*
 * Builds an attack window from three parts: a skill slider panel with two skill marks, a column of
 * three lists, an inanimate check box, a result label and four picture buttons, and a memo for
 * critical-table text, with a modifier line and an odds line underneath. Every change a user makes
 * to the slider, lists or check box leads to RefreshAttackMarks. That method recomputes the
 * applied modifiers, moves the marks, updates the modifier line and refreshes the odds; while odds
 * are on, the odds refresh also refits the window through FitToTexts. AttackRoll rolls 3d6, may
 * move the hit location on a miss by one, shows and logs the verdict, and on a critical verdict
 * rolls and shows a critical table. The constructor builds the controls first, then fills the
 * lists, then connects the handlers, so the default selections raise no handler calls.
 */
#include "ui/combat/attack_form.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/odds/attack_odds.h"
#include "core/rules/attack_rules.h"
#include "core/rules/skill_scale_rules.h"
#include "core/rules/success_rules.h"
#include "core/text_ids.h"
#include "ui/shell/record_texts.h"
#include "ui/shell/roll_log_link.h"
#include "ui/shell/session.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/combo_width.h"
#include "ui/widgets/described.h"
#include "ui/widgets/odds_label.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/reading_pane.h"
#include "ui/widgets/skill_slider.h"
#include "ui/widgets/track_bar.h"
#include "ui/widgets/whole_phrases.h"

namespace tavu {
namespace {

// Design size of the window. FitToTexts never shrinks the window below it, and its height is also
// the slider panel's fixed height.
constexpr int kWindowWidth = 400;
constexpr int kWindowHeight = 240;
constexpr int kSliderLeft = 2;
constexpr int kMarkWidth = 26;  // grown to the widest mark, "<88", in the mark's font
constexpr int kMarkFontPixels = 13;
constexpr int kChoiceWidth = 152;
constexpr int kPictureButtonSize = 34;
constexpr int kPictureButtonGap = 5;  // four buttons and their gaps fill the column's width
constexpr int kPictureSize = 26;
// Fixed height of each of the three drop-down lists.
constexpr int kListHeight = 23;

// A modifier this large moves the effective-skill mark away from the plain skill mark.
constexpr int kSkillMarkShownFrom = 2;
// Above this skill the two marks would crowd the top of the scale.
constexpr int kSkillMarkShownUpTo = 28;

// Multi-line table texts, with the line breaks of this platform.
const QString kBlankLine = QStringLiteral("\n\n");

// Text of a skill mark: a value of 12 gives "<12".
QString MarkText(int value) { return QStringLiteral("<") + QString::number(value); }

int MarkWidth(const QFont& font) {
  // The mark is kMarkWidth wide, or one pixel wider than "<88" in the given font, whichever is
  // larger.
  return std::max(kMarkWidth, QFontMetrics(font).horizontalAdvance(MarkText(88)) + 1);
}

// Square button kPictureButtonSize wide, showing the SVG resource named after picture at
// kPictureSize; "attack_roll" loads ":/icons/attack_roll.svg".
QPushButton* PictureButton(const char* name, const char* picture, QWidget* parent) {
  QPushButton* button =
      MakePictureButton(parent, name, QStringLiteral(":/icons/%1.svg").arg(QLatin1String(picture)),
                        QSize(kPictureSize, kPictureSize));
  button->setFixedSize(kPictureButtonSize, kPictureButtonSize);
  return button;
}

// The list's width comes from a minimum content length of 8 characters plus icon, not from its
// longest entry, so a long entry does not widen it; FitToTexts widens the column instead.
QComboBox* DropDownList(const char* name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setEditable(false);
  list->setCursor(Qt::PointingHandCursor);
  list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  list->setMinimumContentsLength(8);
  list->setFixedHeight(kListHeight);
  return list;
}

// The buddy lets the caption's mnemonic move focus to its list.
QLabel* ListCaption(const char* name, const QString& text, QComboBox* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setBuddy(buddy);
  return label;
}

}  // namespace

// Sizing, building, filling and connecting run in this order: FillLists selects the defaults
// before any currentIndexChanged handler exists, so no refit or refresh runs during setup.
TAttackForm::TAttackForm(Session& session, QWidget* parent) : TToolForm(Tool::Attack, session, parent) {
  setMinimumSize(kWindowWidth, kWindowHeight);
  setMaximumHeight(kWindowHeight);
  resize(kWindowWidth, kWindowHeight);
  CreateControls();
  FillLists();
  ConnectHandlers();
  // Following the odds switch and modifier board, then applying both once, makes the first display
  // match the session's current settings.
  connect(&session_.Odds(), &OddsSwitch::Changed, this, &TAttackForm::ApplyOddsDisplay);
  ApplyOddsDisplay(session_.Odds().On());
  connect(&session_.Modifiers(), &ModifierBoard::Changed, this, &TAttackForm::RefreshAttackMarks);
  RefreshAttackMarks();
}

// The design size, grown where a text needs more: the column widens to its widest caption
// or the list entry chosen, the window widens to the odds line and grows taller for a
// verdict of more lines.
void TAttackForm::FitToTexts() {
  int columnWidth = kChoiceWidth;
  // AttackButton's parent is the button row, so the column is never narrower than the four buttons
  // and their gaps.
  const std::initializer_list<const QWidget*> captioned{LocationLabel, SpeedRangeLabel, SizeLabel,
                                                        InanimatedCheckBox, AttackButton->parentWidget()};
  for (const QWidget* widget : captioned) columnWidth = std::max(columnWidth, widget->sizeHint().width());
  // A list keeps its design width until the entry it shows needs more.
  for (const QComboBox* list : {LocationComboBox, SpeedRangeComboBox, SizeComboBox})
    columnWidth = std::max(columnWidth, ComboWidthShowing(list, list->currentText()));
  choicePanel_->setFixedWidth(columnWidth);
  // The column's height at the chosen width, which grows when the wrapped result label needs more
  // lines.
  const int columnHeight = choicePanel_->layout()->totalHeightForWidth(columnWidth);
  // The window is never shorter than its design height: a column of 260 pixels gives 260, one of
  // 200 gives 240.
  const int height = std::max(kWindowHeight, columnHeight);
  int oddsHeight = 0;
  int width = std::max(kWindowWidth, layout()->totalMinimumSize().width());
  // The lines under the window: the modifier line and the odds, each when shown.
  for (const QLabel* line : {AttackModifierLabel, AttackOddsLabel}) {
    // isVisibleTo checks the line's own hidden state relative to the window, so the count is right
    // even before the window is first shown.
    if (!line->isVisibleTo(this)) continue;
    oddsHeight += line->height();
    width = std::max(width, line->sizeHint().width());
  }
  // Equal minimum and maximum height fix the height to the column plus the visible lines.
  setMinimumSize(width, height + oddsHeight);
  setMaximumHeight(height + oddsHeight);
  // The width only grows from the current one, so a window the user widened keeps its width.
  resize(std::max(this->width(), width), height + oddsHeight);
}

void TAttackForm::CreateControls() {
  // The odds line runs under everything; hidden, it takes no room.
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  auto* layout = new QHBoxLayout;
  rows->addLayout(layout, 1);
  AttackOddsLabel = MakeOddsLabel(this, "AttackOddsLabel");
  AttackOddsLabel->setContentsMargins(4, 1, 4, 1);
  AttackOddsLabel->setFixedHeight(OddsRowsHeight(AttackOddsLabel, 1) + 2);
  AttackModifierLabel = MakeModifierLabel(this, "AttackModifierLabel");
  // Without wrapping, the modifier line stays one row high, and its full width feeds the window
  // width in FitToTexts.
  AttackModifierLabel->setWordWrap(false);
  AttackModifierLabel->setContentsMargins(4, 1, 4, 1);
  AttackModifierLabel->setFixedHeight(OddsRowsHeight(AttackModifierLabel, 1) + 2);
  rows->addWidget(AttackModifierLabel);
  rows->addWidget(AttackOddsLabel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(CreateSliderPanel());
  choicePanel_ = CreateChoicePanel();
  layout->addWidget(choicePanel_);
  // The memo takes all width left after the slider panel and the choice column (stretch 1).
  AttackResultMemo = new QPlainTextEdit(this);
  AttackResultMemo->setObjectName(QStringLiteral("AttackResultMemo"));
  AttackResultMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  AttackResultMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  SetTextColour(AttackResultMemo, ToQColor(kNavy));
  Describe(AttackResultMemo, session_.Text(text::kCriticalTableResultName));
  MakeReadingPane(AttackResultMemo);
  layout->addWidget(AttackResultMemo, 1);
}

// The slider with its tick labels, the effective-skill mark beside the track bar and
// the plain skill mark beside that, all placed by the scale's pixel rules.
QWidget* TAttackForm::CreateSliderPanel() {
  auto* panel = new QWidget(this);
  const QString tickPrefix = QStringLiteral("Attack");
  // The slider's bar is named AttackTrackBar and its tick labels take the prefix "Attack"; the
  // third name is left empty.
  skillSlider_ = new SkillSlider(
      panel, SkillSliderNames{QStringLiteral("AttackTrackBar"), tickPrefix, QString()}, kSliderLeft);
  // This window's scale labels carry the value in the middle: Attack30Label ... Attack3Label.
  for (const int value : SkillSlider::kTickValues) {
    const QString name = tickPrefix + QString::number(value);
    // Only a direct child with exactly that name is renamed, so "Attack30" becomes
    // "Attack30Label"; a missing tick is skipped.
    if (auto* tick = panel->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly))
      tick->setObjectName(name + QStringLiteral("Label"));
  }
  skillSlider_->Bar()->setCursor(Qt::PointingHandCursor);
  Describe(skillSlider_->Bar(), session_.Text(text::kSkillName));

  QFont markFont = font();
  markFont.setPixelSize(kMarkFontPixels);
  AttackMarkLabel = new QLabel(panel);
  AttackMarkLabel->setObjectName(QStringLiteral("AttackMarkLabel"));
  AttackMarkLabel->setFont(markFont);
  SetTextColour(AttackMarkLabel, ToQColor(kNavy));
  const int markWidth = MarkWidth(markFont);
  // The effective-skill mark starts just right of the bar, at the height of the minimum skill;
  // RefreshAttackMarks only moves it up or down and keeps this x.
  AttackMarkLabel->setGeometry(skillSlider_->BarRight(), SkillMarkTop(kSkillMinimum), markWidth,
                               SkillSlider::kMarkLabelHeight);

  AttackSkillLabel = new QLabel(panel);
  AttackSkillLabel->setObjectName(QStringLiteral("AttackSkillLabel"));
  // The plain skill mark keeps the label's default font, so its width is measured in that font. It
  // sits right of the effective mark and starts hidden.
  const int skillWidth = MarkWidth(AttackSkillLabel->font());
  AttackSkillLabel->setGeometry(skillSlider_->BarRight() + markWidth, SkillMarkTop(kSkillMinimum), skillWidth,
                                SkillSlider::kMarkLabelHeight);
  AttackSkillLabel->hide();

  // The panel is exactly wide enough for the bar and both marks, and as tall as the design window.
  panel->setFixedSize(skillSlider_->BarRight() + markWidth + skillWidth, kWindowHeight);
  return panel;
}

// The three lists with their captions, the inanimate box, the result and the buttons.
QWidget* TAttackForm::CreateChoicePanel() {
  auto* panel = new QWidget(this);
  // Starts at the design width; FitToTexts sets a wider fixed width when captions or entries need
  // it.
  panel->setFixedWidth(kChoiceWidth);
  auto* column = new QVBoxLayout(panel);
  // Tight rows leave the result four lines above the buttons in the fixed height.
  column->setContentsMargins(0, 3, 0, 3);
  column->setSpacing(0);

  LocationComboBox = DropDownList("LocationComboBox", panel);
  LocationLabel = ListCaption("LocationLabel", session_.Text(text::kLocationLabel), LocationComboBox, panel);
  SpeedRangeComboBox = DropDownList("SpeedRangeComboBox", panel);
  SpeedRangeLabel =
      ListCaption("SpeedRangeLabel", session_.Text(text::kSpeedRangeLabel), SpeedRangeComboBox, panel);
  SizeComboBox = DropDownList("SizeComboBox", panel);
  SizeLabel = ListCaption("SizeLabel", session_.Text(text::kSizeLabel), SizeComboBox, panel);
  // Each caption sits directly above its list.
  const std::initializer_list<QWidget*> rows{LocationLabel,      LocationComboBox, SpeedRangeLabel,
                                             SpeedRangeComboBox, SizeLabel,        SizeComboBox};
  for (QWidget* widget : rows) column->addWidget(widget);

  InanimatedCheckBox = new QCheckBox(session_.Text(text::kInanimateCheck), panel);
  InanimatedCheckBox->setObjectName(QStringLiteral("InanimatedCheckBox"));
  InanimatedCheckBox->setCursor(Qt::PointingHandCursor);
  column->addWidget(InanimatedCheckBox);

  AttackResultLabel = new QLabel(panel);
  AttackResultLabel->setObjectName(QStringLiteral("AttackResultLabel"));
  AttackResultLabel->setAlignment(Qt::AlignCenter);
  AttackResultLabel->setWordWrap(true);
  SetTextColour(AttackResultLabel, Qt::black);
  // With stretch 1 the wrapped result label takes the height left between the check box and the
  // buttons.
  column->addWidget(AttackResultLabel, 1);

  column->addWidget(CreateButtonRow());
  return panel;
}

QWidget* TAttackForm::CreateButtonRow() {
  auto* row = new QWidget(this);
  auto* buttons = new QHBoxLayout(row);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(kPictureButtonGap);
  AttackButton = PictureButton("AttackButton", "attack_roll", row);
  MakeDefaultButton(this, AttackButton);
  HitButton = PictureButton("HitButton", "critical_hit", row);
  MissButton = PictureButton("MissButton", "critical_miss", row);
  RndHitButton = PictureButton("RndHitButton", "random_location", row);
  Describe(AttackButton, session_.Text(text::kAttackRollName), session_.Text(text::kAttackRollHint));
  Describe(HitButton, session_.Text(text::kCriticalHitTableName), session_.Text(text::kCriticalHitTableHint));
  Describe(MissButton, session_.Text(text::kCriticalMissTableName),
           session_.Text(text::kCriticalMissTableHint));
  Describe(RndHitButton, session_.Text(text::kRandomLocationName), session_.Text(text::kRandomLocationHint));
  // Buttons from left to right: attack roll, critical hit table, critical miss table, random
  // location.
  for (QPushButton* button : {AttackButton, HitButton, MissButton, RndHitButton}) buttons->addWidget(button);
  return row;
}

// Entries are added in index order from 0, so a list's current index is the number the rules take.
// Speed/range and size share one row count, and row 2, for example, uses the texts
// kSpeedRangeRowBase + 2 and kSizeRowBase + 2.
void TAttackForm::FillLists() {
  for (int location = 0; location < kHitLocationCount; ++location)
    LocationComboBox->addItem(session_.Text(LocationCaptionText(location)));
  for (int row = 0; row < kSpeedRangeRowCount; ++row) {
    SpeedRangeComboBox->addItem(session_.Text(text::kSpeedRangeRowBase + row));
    SizeComboBox->addItem(session_.Text(text::kSizeRowBase + row));
  }
  // The drop-down shows whole captions even where the closed list is narrower.
  for (QComboBox* list : {LocationComboBox, SpeedRangeComboBox, SizeComboBox})
    list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + list->view()->frameWidth() * 2);
  // These run before ConnectHandlers, so they raise no refit.
  LocationComboBox->setCurrentIndex(kDefaultHitLocation);
  SpeedRangeComboBox->setCurrentIndex(kDefaultSpeedRangeRow);
  SizeComboBox->setCurrentIndex(kDefaultSizeRow);
}

// Lists and the check box report only the user's choices (activated, clicked), so that
// selecting a row from code raises no change.
void TAttackForm::ConnectHandlers() {
  // Any index change, whether from the user or from code (a miss by one, a random location),
  // refits the window, because the shown entry's width may change.
  for (const QComboBox* list : {LocationComboBox, SpeedRangeComboBox, SizeComboBox})
    connect(list, &QComboBox::currentIndexChanged, this, &TAttackForm::FitToTexts);
  connect(skillSlider_, &SkillSlider::Changed, this, &TAttackForm::AttackTrackBarChange);
  connect(LocationComboBox, &QComboBox::activated, this, &TAttackForm::LocationComboBoxChange);
  connect(SpeedRangeComboBox, &QComboBox::activated, this, &TAttackForm::SpeedRangeComboBoxChange);
  connect(SizeComboBox, &QComboBox::activated, this, &TAttackForm::SizeComboBoxChange);
  connect(InanimatedCheckBox, &QCheckBox::clicked, this, &TAttackForm::InanimatedCheckBoxClick);
  connect(AttackButton, &QPushButton::clicked, this, &TAttackForm::AttackButtonClick);
  connect(HitButton, &QPushButton::clicked, this, &TAttackForm::HitButtonClick);
  connect(MissButton, &QPushButton::clicked, this, &TAttackForm::MissButtonClick);
  connect(RndHitButton, &QPushButton::clicked, this, &TAttackForm::RndHitButtonClick);
}

// The list index is the location number, as FillLists adds the locations in order from 0.
int TAttackForm::SelectedLocation() const { return LocationComboBox->currentIndex(); }

// The window's own modifier from the attack rules, for the current location, speed/range row, size
// row and inanimate box.
int TAttackForm::AttackModifierNow() const {
  return AttackModifier(SelectedLocation(), SpeedRangeComboBox->currentIndex(), SizeComboBox->currentIndex(),
                        InanimatedCheckBox->isChecked());
}

// The attack rule takes any skill, so nothing holds the sum.
AppliedModifiers TAttackForm::Applied() const {
  // The bounds are half of the int range, so a value within them can be added to another without
  // overflowing int.
  return ApplyModifiers(session_, ModifierKind::Attack, skillSlider_->Value() + AttackModifierNow(),
                        std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2);
}

// The height stays fixed: the window's height, and the odds line's height on top when shown.
void TAttackForm::ApplyOddsDisplay(bool on) {
  // Visibility is set first, so FitToTexts, reached on either branch, counts the odds line's
  // height only while it is shown.
  AttackOddsLabel->setVisible(on);
  if (on)
    RefreshOdds();  // fits the window to the new text
  else
    FitToTexts();
}

// The location selected now and the unclamped effective skill, as the next roll uses them.
void TAttackForm::RefreshOdds() {
  // Nothing is computed while odds are off; ApplyOddsDisplay refits the window in that case.
  if (!session_.Odds().On()) return;
  const int effectiveSkill = Applied().Value();
  const AttackOdds odds = OddsOfAttack(SelectedLocation(), effectiveSkill);
  SetOddsText(AttackOddsLabel, QString::fromStdString(AttackOddsText(session_.Texts(), odds)));
  FitToTexts();
}

void TAttackForm::RefreshAttackMarks() {
  const int skill = skillSlider_->Value();
  const AppliedModifiers applied = Applied();
  // The total change applied to the skill: a skill of 12 with an effective 9 gives -3.
  const int modifier = applied.Value() - skill;
  // The effective mark never goes below 0: an effective skill of -2 is placed and labelled as
  // "<0".
  const int shown = std::max(0, applied.Value());
  ShowModifierLine(session_, AttackModifierLabel, applied);
  AttackMarkLabel->move(AttackMarkLabel->x(), SkillMarkTop(shown));
  AttackMarkLabel->setText(MarkText(shown));
  AttackSkillLabel->move(AttackSkillLabel->x(), SkillMarkTop(skill));
  AttackSkillLabel->setText(MarkText(skill));
  // The plain mark shows only when the marks differ by 2 or more and the skill is 28 or less. With
  // a skill of 12, a modifier of -1 hides it; a modifier of -3 shows "<12" beside "<9".
  AttackSkillLabel->setVisible(std::abs(modifier) >= kSkillMarkShownFrom && skill <= kSkillMarkShownUpTo);
  // The odds use the same applied value, so they refresh after it.
  RefreshOdds();
}

// skill and applied are read before anything changes, so the roll is judged and logged against the
// inputs shown when the user rolled.
int TAttackForm::AttackRoll() {
  const int roll = session_.Dice().Roll3d6();
  const int skill = skillSlider_->Value();
  const AppliedModifiers applied = Applied();
  // Clears any earlier table text; ShowCriticalResult refills the memo only on a critical verdict.
  AttackResultMemo->clear();
  skillSlider_->ShowRollBand(roll);
  RefreshAttackMarks();
  const int effectiveSkill = applied.Value();
  const int aimed = SelectedLocation();
  // The dice may move the hit to another location; struck differing from aimed tells the verdict
  // text that the location shifted.
  const int struck = MissByOneLocation(session_.Dice(), aimed, effectiveSkill, roll);
  const QString verdict =
      QString::fromStdString(AttackVerdictText(session_.Texts(), effectiveSkill, roll, struck != aimed));
  // Roll on the first line and verdict below it; the refit follows because the verdict may need
  // more lines.
  AttackResultLabel->setText(KeepPhrasesWhole(QString::number(roll) + QLatin1Char('\n') + verdict));
  FitToTexts();
  // setCurrentIndex raises currentIndexChanged, which refits but does not refresh, because the
  // location handler listens to activated; the odds are therefore refreshed by hand next.
  LocationComboBox->setCurrentIndex(struck);
  RefreshOdds();  // a miss by 1 changed the location the next roll aims at
  // Log row: caption, inputs with the aimed location and the modifiers, the roll, the verdict with
  // aimed and struck location, an empty field and the verdict's category.
  AddToLog({session_.Text(InfoOf(ToolId()).captionText),
            InputsWithModifiers(session_,
                                InputsOfAttack(session_.Texts(), skill, applied.effective.base, aimed,
                                               SpeedRangeComboBox->currentIndex(),
                                               SizeComboBox->currentIndex(), InanimatedCheckBox->isChecked()),
                                applied),
            QString::number(roll),
            AttackVerdictWithLocation(session_.Texts(), verdict, aimed, struck),
            {},
            VerdictCategory(effectiveSkill, roll)});
  // Runs after the attack's log row is added, so a critical table's own log row follows it.
  ShowCriticalResult(effectiveSkill, roll, struck);
  // Comes after every use of applied in this roll.
  session_.Modifiers().RollMade(ModifierKind::Attack);
  return roll;
}

void TAttackForm::ShowCriticalResult(int effectiveSkill, int roll, int location) {
  // Both kinds of critical failure show the miss table without a location. Only a critical success
  // by roll shows the hit table, at the struck location. Ordinary results leave the memo as it is.
  switch (JudgeSuccessRoll(effectiveSkill, roll)) {
    case SuccessVerdict::MarginCriticalFailure:
    case SuccessVerdict::RollCriticalFailure:
      ShowTableText(text::kCriticalMissHeading, CriticalMissText(session_.Dice(), session_.Texts()), -1);
      break;
    case SuccessVerdict::RollCriticalSuccess:
      ShowTableText(text::kCriticalHitHeading, CriticalHitText(session_.Dice(), session_.Texts(), location),
                    location);
      break;
    case SuccessVerdict::OrdinaryFailure:
    case SuccessVerdict::OrdinarySuccess:
      break;
  }
}

// The memo holds one table result at a time; each table roll is a row of the roll log.
void TAttackForm::ShowTableText(int headingText, const TableRoll& result, int location) {
  const QString tableText = QString::fromStdString(result.text);
  // Heading, a blank line, then the table text; a new table replaces the old one.
  AttackResultMemo->setPlainText(session_.Text(headingText) + kBlankLine + tableText);
  // Only the hit heading is logged as a critical success; any other heading as a critical failure.
  const bool hit = headingText == text::kCriticalHitHeading;
  AddToLog({session_.Text(InfoOf(ToolId()).captionText),
            InputsOfCriticalTable(session_.Texts(), headingText, location),
            QString::number(result.roll),
            tableText,
            {},
            hit ? ResultCategory::CriticalSuccess : ResultCategory::CriticalFailure});
}

void TAttackForm::FormShow() {
  // Each showing clears the last table text and gives the attack button focus; an attack is rolled
  // at once when OpeningRolls says so.
  AttackResultMemo->clear();
  AttackButton->setFocus();
  if (OpeningRolls()) AttackRoll();
}

// All five input handlers lead to the same full refresh of the marks, modifier line and odds.
void TAttackForm::AttackTrackBarChange() { RefreshAttackMarks(); }
void TAttackForm::LocationComboBoxChange() { RefreshAttackMarks(); }
void TAttackForm::SpeedRangeComboBoxChange() { RefreshAttackMarks(); }
void TAttackForm::SizeComboBoxChange() { RefreshAttackMarks(); }
void TAttackForm::InanimatedCheckBoxClick() { RefreshAttackMarks(); }

void TAttackForm::AttackButtonClick() {
  // The quick result carries the roll, the result label's roll-and-verdict text and the memo,
  // which is empty unless the roll was critical.
  RunRoll([this] {
    const int roll = AttackRoll();
    ReportQuickResult(QuickCaption(), QString::number(roll), AttackResultLabel->text(),
                      AttackResultMemo->toPlainText());
  });
}

void TAttackForm::HitButtonClick() {
  RunRoll([this] {
    // Rolls the hit table for the selected location alone, with no attack roll; both calls read
    // the same selection.
    const TableRoll result = CriticalHitText(session_.Dice(), session_.Texts(), SelectedLocation());
    ShowTableText(text::kCriticalHitHeading, result, SelectedLocation());
    ReportQuickResult(session_.Text(text::kCriticalHitHeading), QString::number(result.roll),
                      session_.Text(text::kCriticalHitHeading), AttackResultMemo->toPlainText());
  });
}

void TAttackForm::MissButtonClick() {
  RunRoll([this] {
    // The miss table takes no location, so -1 is passed and logged.
    const TableRoll result = CriticalMissText(session_.Dice(), session_.Texts());
    ShowTableText(text::kCriticalMissHeading, result, -1);
    ReportQuickResult(session_.Text(text::kCriticalMissHeading), QString::number(result.roll),
                      session_.Text(text::kCriticalMissHeading), AttackResultMemo->toPlainText());
  });
}

void TAttackForm::RndHitButtonClick() {
  RunRoll([this] {
    // A changed index refits the window through currentIndexChanged but does not refresh the
    // marks, so RefreshAttackMarks follows; no quick result is reported here.
    LocationComboBox->setCurrentIndex(RandomHitLocation(session_.Dice()));
    RefreshAttackMarks();
  });
}

}  // namespace tavu
