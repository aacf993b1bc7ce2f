/*
 * Rolls damage from a chosen dice line and turns it into a wound. A grid of location, damage type,
 * flaming/icy box, HT and DR supplies ReadInput, which both the roll and the odds line use. A
 * click on the list, a double-click, the Enter key or the damage button all go through
 * DiceListBox2DblClick to RollDamage. RollDamage rolls the expression, calculates the damage,
 * shows the number, the calculation line and the wound notes, and logs the roll. Every input
 * signal and the session's odds switch refresh the odds line, and each reset of the session's
 * dice-line model selects the first line again.
 */
#include "ui/combat/damage_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/odds/line_odds.h"
#include "core/rules/attack_rules.h"
#include "core/rules/damage_rules.h"
#include "core/text_ids.h"
#include "ui/shell/expression_message.h"
#include "ui/shell/record_texts.h"
#include "ui/shell/roll_log_link.h"
#include "ui/shell/session.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/described.h"
#include "ui/widgets/large_digits.h"
#include "ui/widgets/named.h"
#include "ui/widgets/odds_label.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/reading_pane.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/svg_icon.h"
#include "ui/widgets/whole_phrases.h"

namespace tavu {
namespace {

// Fixed width of the wound-notes memo at the right.
constexpr int kMemoWidth = 152;
// Fixed height of the grid of inputs above the roll label.
constexpr int kInputPanelHeight = 126;
// Fixed height of the large-digit damage number.
constexpr int kRollLabelHeight = 75;

// Right-aligned caption whose mnemonic moves focus to its buddy.
QLabel* RightLabel(QWidget* parent, const char* name, const QString& text, QWidget* buddy) {
  auto* label = Named(new QLabel(text, parent), name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setBuddy(buddy);
  return label;
}

// Entry i has the text firstText + i, so the index is the number the damage rules take. The
// default is selected before any handler is connected.
QComboBox* DropDownList(const Session& session, QWidget* parent, const char* name, int firstText, int count,
                        int selected) {
  auto* combo = Named(new QComboBox(parent), name);
  combo->setCursor(Qt::PointingHandCursor);
  for (int i = 0; i < count; ++i) combo->addItem(session.Text(firstText + i));
  combo->setCurrentIndex(selected);
  return combo;
}

// A bold navy field limited to 0 through maximum and at least 52 pixels wide; HT uses 0 to 20
// starting at 10.
SpinEdit* NumberField(QWidget* parent, const char* name, int maximum, int value) {
  auto* edit = Named(new SpinEdit(parent), name);
  edit->SetRange(0, maximum);
  edit->SetValue(value);
  QFont font = edit->font();
  font.setBold(true);
  edit->setFont(font);
  SetTextColour(edit, ToQColor(kNavy));
  edit->setMinimumWidth(52);
  return edit;
}

// The memo text keeps CR LF between its parts; the editor shows plain line breaks.
QString MemoDisplay(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

// attackLocation_ may be empty; FormShow then keeps the current location.
TDamageForm::TDamageForm(Session& session, std::function<int()> attackLocation, QWidget* parent)
    : TToolForm(Tool::Damage, session, parent), attackLocation_(std::move(attackLocation)) {
  FormCreate();
}

// CreateInputPanel must run before the connects below, since it creates the buttons, lists and
// fields they use.
void TDamageForm::FormCreate() {
  auto* left = new QVBoxLayout;
  left->setSpacing(4);
  left->addWidget(CreateInputPanel());

  DamageRollLabel = Named(new QLabel(this), "DamageRollLabel");
  MakeLargeDigits(DamageRollLabel);
  DamageRollLabel->setFixedHeight(kRollLabelHeight);
  // A long number or line is clipped rather than widening the window.
  DamageRollLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  left->addWidget(DamageRollLabel);

  CalcStaticText = Named(new QLabel(this), "CalcStaticText");
  CalcStaticText->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Plain text format shows the calculation line literally, never as markup.
  CalcStaticText->setTextFormat(Qt::PlainText);
  CalcStaticText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  left->addWidget(CalcStaticText);

  // Under the calculation; hidden, it takes no room.
  DamageOddsLabel = MakeOddsLabel(this, "DamageOddsLabel");
  DamageOddsLabel->setWordWrap(true);
  // Ignored horizontally, so a long odds text wraps into more rows instead of widening the window.
  DamageOddsLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
  DamageOddsLabel->setMinimumHeight(OddsRowsHeight(DamageOddsLabel, 1));
  left->addWidget(DamageOddsLabel);

  DiceListBox2 = Named(new QListView(this), "DiceListBox2");
  // The list shows the session's damage dice model; its selection model exists only after this
  // call.
  DiceListBox2->setModel(session_.DiceLines().DamageModel());
  DiceListBox2->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DiceListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
  DiceListBox2->setCursor(Qt::PointingHandCursor);
  DiceListBox2->viewport()->setCursor(Qt::PointingHandCursor);
  // The filter turns Enter on the list into a roll; see eventFilter.
  DiceListBox2->installEventFilter(this);
  Describe(DiceListBox2, session_.Text(text::kDiceListCaption));
  left->addWidget(DiceListBox2, 1);

  DamageResultMemo = Named(new QPlainTextEdit(this), "DamageResultMemo");
  DamageResultMemo->setFixedWidth(kMemoWidth);
  DamageResultMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette memoPalette = DamageResultMemo->palette();
  // The memo's background takes the button colour, with navy text.
  memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::Button));
  memoPalette.setColor(QPalette::Text, ToQColor(kNavy));
  DamageResultMemo->setPalette(memoPalette);
  Describe(DamageResultMemo, session_.Text(text::kWoundNotesHeading));
  MakeReadingPane(DamageResultMemo);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  layout->addLayout(left, 1);
  layout->addWidget(DamageResultMemo);
  // The design sizes, or what longer captions need.
  setMinimumSize(QSize(400, 350).expandedTo(layout->totalMinimumSize()));
  // Starts at 420 by 380, or at the minimum size where that is larger.
  resize(QSize(420, 380).expandedTo(minimumSize()));

  connect(DamageButton, &QPushButton::clicked, this, &TDamageForm::DamageButtonClick);
  connect(EditButton, &QToolButton::clicked, this, &TDamageForm::EditButtonClick);
  connect(DiceListBox2, &QListView::clicked, this, &TDamageForm::DiceListBox2Click);
  connect(DiceListBox2, &QListView::doubleClicked, this, &TDamageForm::DiceListBox2DblClick);
  connect(LocationComboBox2, &QComboBox::activated, this, &TDamageForm::LocationComboBox2Change);
  connect(HTSpinEdit, &SpinEdit::MouseDown, this, &TDamageForm::HTEditMouseDown);
  connect(DRSpinEdit, &SpinEdit::MouseDown, this, &TDamageForm::DREditMouseDown);
  // Selection is lost when the session's dice-line model resets, so the first line is selected
  // again.
  connect(session_.DiceLines().Model(), &QAbstractItemModel::modelReset, this,
          &TDamageForm::SelectFirstDiceLine);
  // Comes after setModel, because setModel replaces the list's selection model and a connection
  // made earlier would be lost.
  ConnectOddsInputs();
  // Selects a first line at start, which also fills the odds line.
  SelectFirstDiceLine();
}

void TDamageForm::ConnectOddsInputs() {
  // Every value ReadInput reads, plus the selected line, refreshes the odds. currentIndexChanged
  // and toggled fire on changes from code too, so a location taken over in FormShow also refreshes
  // them.
  connect(DiceListBox2->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TDamageForm::RefreshOdds);
  connect(LocationComboBox2, &QComboBox::currentIndexChanged, this, &TDamageForm::RefreshOdds);
  connect(DamageTypeComboBox, &QComboBox::currentIndexChanged, this, &TDamageForm::RefreshOdds);
  connect(FlamingIcyCheckBox, &QCheckBox::toggled, this, &TDamageForm::RefreshOdds);
  connect(HTSpinEdit, &SpinEdit::Changed, this, &TDamageForm::RefreshOdds);
  connect(DRSpinEdit, &SpinEdit::Changed, this, &TDamageForm::RefreshOdds);
  connect(&session_.Odds(), &OddsSwitch::Changed, this, &TDamageForm::ApplyOddsDisplay);
  ApplyOddsDisplay(session_.Odds().On());
}

void TDamageForm::ApplyOddsDisplay(bool on) {
  // When odds are off, RefreshOdds returns at once, so the hidden label keeps its old text until
  // odds come on again.
  DamageOddsLabel->setVisible(on);
  RefreshOdds();
}

// A line that is malformed or not dice (or no line at all) has no odds line.
void TDamageForm::RefreshOdds() {
  if (!session_.Odds().On()) return;
  const QModelIndexList selected = DiceListBox2->selectionModel()->selectedIndexes();
  std::optional<DamageOdds> odds;
  // Only the first selected line is used; OddsOfDamage may return no value, and an empty text then
  // clears the line.
  if (!selected.isEmpty()) odds = OddsOfDamage(selected.first().data().toString().toStdString(), ReadInput());
  SetOddsText(DamageOddsLabel,
              odds ? QString::fromStdString(DamageOddsText(session_.Texts(), *odds)) : QString());
}

// Everything a roll reads from the window but the rolled number.
DamageInput TDamageForm::ReadInput() const {
  const int location = LocationComboBox2->currentIndex();
  const int type = DamageTypeComboBox->currentIndex();
  DamageInput input;
  // Multiplier and cap both depend on location and damage type; the cap also depends on HT.
  input.multiplier = LocationMultiplier(location, type);
  input.cap = LocationCap(location, type, HTSpinEdit->Value());
  input.dr = DRSpinEdit->Value();
  input.flamingIcy = FlamingIcyCheckBox->isChecked();
  return input;
}

// Lists at the top, the check box under them, HT and DR at the lower left with the
// damage button beside them and the edit button at the right end.
QWidget* TDamageForm::CreateInputPanel() {
  auto* panel = Named(new QWidget(this), "InputPanel");
  // Fixed height keeps the roll label and the list below at a steady position.
  panel->setFixedHeight(kInputPanelHeight);

  LocationComboBox2 = DropDownList(session_, panel, "LocationComboBox2", text::kLocationCaptionBase,
                                   kHitLocationCount, kDefaultHitLocation);
  DamageTypeComboBox =
      DropDownList(session_, panel, "DamageTypeComboBox", text::kDamageTypeBase, kDamageTypeCount, 0);
  LocationLabel2 =
      RightLabel(panel, "LocationLabel2", session_.Text(text::kLocationLabel), LocationComboBox2);
  DamageTypeLabel =
      RightLabel(panel, "DamageTypeLabel", session_.Text(text::kDamageTypeLabel), DamageTypeComboBox);

  FlamingIcyCheckBox =
      Named(new QCheckBox(session_.Text(text::kFlamingIcyCheck), panel), "FlamingIcyCheckBox");
  FlamingIcyCheckBox->setCursor(Qt::PointingHandCursor);

  // HT runs from 0 to 20 starting at 10; DR runs from 0 to 100 starting at 0.
  HTSpinEdit = NumberField(panel, "HTSpinEdit", 20, 10);
  DRSpinEdit = NumberField(panel, "DRSpinEdit", 100, 0);
  HTLabel = RightLabel(panel, "HTLabel", session_.Text(text::kHTLabel), HTSpinEdit);
  DRLabel = RightLabel(panel, "DRLabel", session_.Text(text::kDRLabel), DRSpinEdit);

  DamageButton = Named(new QPushButton(panel), "DamageButton");
  DamageButton->setIcon(SvgIcon(QStringLiteral(":/icons/damage_roll.svg")));
  DamageButton->setIconSize(QSize(66, 22));
  MakeDefaultButton(this, DamageButton);
  DamageButton->setCursor(Qt::PointingHandCursor);
  // Expanding lets the damage button fill both rows it spans and the stretched column.
  DamageButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

  EditButton = Named(new QToolButton(panel), "EditButton");
  EditButton->setIcon(SvgIcon(QStringLiteral(":/icons/damage_edit.svg")));
  EditButton->setIconSize(QSize(28, 28));
  EditButton->setAutoRaise(true);
  EditButton->setFixedSize(36, 36);
  EditButton->setCursor(Qt::PointingHandCursor);
  Describe(DamageButton, session_.Text(text::kDamageRollName), session_.Text(text::kDamageRollHint));
  Describe(EditButton, session_.Text(text::kEditDiceListName), session_.Text(text::kEditDiceListHint));

  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);
  // Column 0 holds captions and the lists and check box span columns 1 to 4. HT and DR sit in
  // column 1, the damage button spans rows 3 and 4 in column 2, and the edit button sits
  // right-aligned in column 4.
  grid->addWidget(LocationLabel2, 0, 0);
  grid->addWidget(LocationComboBox2, 0, 1, 1, 4);
  grid->addWidget(DamageTypeLabel, 1, 0);
  grid->addWidget(DamageTypeComboBox, 1, 1, 1, 4);
  grid->addWidget(FlamingIcyCheckBox, 2, 1, 1, 4);
  grid->addWidget(HTLabel, 3, 0);
  grid->addWidget(HTSpinEdit, 3, 1);
  grid->addWidget(DRLabel, 4, 0);
  grid->addWidget(DRSpinEdit, 4, 1);
  grid->addWidget(DamageButton, 3, 2, 2, 1);
  grid->addWidget(EditButton, 3, 4, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
  // Only column 2 stretches, so extra width goes to the damage button.
  grid->setColumnStretch(2, 1);
  return panel;
}

void TDamageForm::FormShow() {
  // An empty callback gives -1; a value that is no hit location leaves the current selection as it
  // is.
  const int location = attackLocation_ ? attackLocation_() : -1;
  if (IsHitLocation(location)) LocationComboBox2->setCurrentIndex(location);
  DiceListBox2->setFocus();
  if (OpeningRolls()) RollDamage();
}

// The button and a single click both roll exactly as a double-click does.
void TDamageForm::DamageButtonClick() { DiceListBox2DblClick(); }
void TDamageForm::DiceListBox2Click() { DiceListBox2DblClick(); }

void TDamageForm::DiceListBox2DblClick() {
  RunRoll([this] {
    // Nothing is reported when no dice line is selected.
    if (!RollDamage()) return;
    ReportQuickResult(QuickCaption(), DamageRollLabel->text(), CalcStaticText->text(),
                      DamageResultMemo->toPlainText());
  });
}

void TDamageForm::LocationComboBox2Change() {
  // Shows the location's notes with no wound: -1 is passed where a roll passes the total, the
  // excess and HT.
  const std::string note = WoundNotes(session_.Dice(), session_.Texts(), LocationComboBox2->currentIndex(),
                                      DamageTypeComboBox->currentIndex(), -1, -1, -1);
  ShowNotes(QString::fromStdString(note));
}

void TDamageForm::HTEditMouseDown(Qt::MouseButton button) {
  // Only the right button opens the number picker; other buttons are ignored here.
  if (button == Qt::RightButton) session_.Commands().ShowNumberPicker(this, HTSpinEdit, false);
}

void TDamageForm::DREditMouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) session_.Commands().ShowNumberPicker(this, DRSpinEdit, false);
}

void TDamageForm::EditButtonClick() { session_.Commands().ClickEditDiceMenu(); }

// Returns false only when no line is selected; every other case, a refused line included, shows a
// result and returns true.
bool TDamageForm::RollDamage() {
  const QModelIndexList selected = DiceListBox2->selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return false;
  const int ht = HTSpinEdit->Value();
  const int location = LocationComboBox2->currentIndex();
  const int type = DamageTypeComboBox->currentIndex();
  // Location, type, HT and DR are read before the roll; only rolled is filled in afterwards.
  DamageInput input = ReadInput();
  const QString dice = selected.first().data().toString();
  const ExpressionRoll roll = RollExpression(session_, dice, this);
  input.rolled = roll.total;

  const DamageCalculation damage = CalculateDamage(input);
  CalcStaticText->setText(QString::fromStdString(damage.line));
  DamageRollLabel->setText(QString::number(damage.damage));
  // The damage number is coloured by the calculation's category.
  session_.PaintResult(DamageRollLabel, damage.category);
  // The notes hold the outcome of the wound's own HT rolls: they go into the log too.
  const QString notes = QString::fromStdString(
      WoundNotes(session_.Dice(), session_.Texts(), location, type, damage.total, damage.excess, ht));
  ShowNotes(notes);
  // A refused line rolled nothing: the window shows its result, the log has no row.
  if (roll.status != ExpressionStatus::Rolled) return true;
  // Log row: caption, inputs with dice line, location, type, flaming/icy, HT and DR, then the
  // rolled total, the damage with the notes, the trimmed calculation line and the category.
  AddToLog({session_.Text(InfoOf(ToolId()).captionText),
            InputsOfDamage(session_.Texts(), dice, location, type, input.flamingIcy, ht,
                           static_cast<int>(input.dr)),
            QString::number(input.rolled), QString::number(damage.damage) + QLatin1Char('\n') + notes,
            QString::fromStdString(damage.line).trimmed(), damage.category});
  return true;
}

void TDamageForm::ShowNotes(const QString& notes) {
  // The heading, an empty line and the notes; CR LF pairs become plain line breaks before phrases
  // are kept whole.
  DamageResultMemo->setPlainText(KeepPhrasesWhole(
      MemoDisplay(session_.Text(text::kWoundNotesHeading) + QStringLiteral("\r\n\r\n") + notes)));
}

void TDamageForm::SelectFirstDiceLine() {
  // An empty model has no valid first index and leaves the selection as it is; the odds refresh
  // either way.
  const QModelIndex first = DiceListBox2->model()->index(0, 0);
  if (first.isValid()) DiceListBox2->setCurrentIndex(first);
  RefreshOdds();
}

bool TDamageForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == DiceListBox2 && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Return or Enter on the list rolls like a double-click, and the event is consumed rather than
    // passed on.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      DiceListBox2DblClick();
      return true;
    }
  }
  // Every other event goes to the base form's filter.
  return TToolForm::eventFilter(watched, event);
}

}  // namespace tavu
