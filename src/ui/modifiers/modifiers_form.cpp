/*
 * The Modifiers tool window: it shows the session board's modifiers in force and a ready list held
 * here in ready_, with an entry of name, value, kind and span that builds a modifier for either
 * list. The in-force list is only a view: the buttons call the board's Add and RemoveAt, and the
 * board's Changed signal redraws it through ShowInForce, while its Spent signal puts what a roll
 * used up in the status label. The ready list is edited here and redrawn by ShowReady, and each
 * edit made by the user emits ReadyListChanged so that the owner can store it. Picking a ready row
 * copies it into the entry, and activating it adds it to the board.
 */
#include "ui/modifiers/modifiers_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/modifiers/modifier_line.h"
#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"
#include "ui/shell/session.h"
#include "ui/shell/shortcut_table.h"
#include "ui/shell/text_adapter.h"
#include "ui/shell/texts.h"
#include "ui/widgets/described.h"
#include "ui/widgets/named.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/text_button.h"

namespace tavu {
namespace {

// A named label whose buddy is the field it captions, so that the label's mnemonic moves the focus
// to that field.
QLabel* Caption(QWidget* parent, const char* name, const QString& text, QWidget* buddy) {
  auto* label = Named(new QLabel(text, parent), name);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

TModifiersForm::TModifiersForm(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Tool), session_(session) {
  setObjectName(QStringLiteral("ModifiersForm"));
  setWindowTitle(CaptionOf(session_.Text(text::kModifiersCaption)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(6);
  // CreateLists and CreateEntry both cast layout() to the QVBoxLayout made just above, so they
  // must run after it; their order puts the lists above the entry, and the status label is added
  // last, under both.
  CreateLists();
  CreateEntry();
  ModifiersStatusLabel = Named(new QLabel(this), "ModifiersStatusLabel");
  ModifiersStatusLabel->setTextFormat(Qt::PlainText);
  ModifiersStatusLabel->setWordWrap(true);
  layout->addWidget(ModifiersStatusLabel);
  LetPlainTypingThroughWindow(this);
  // The board's signals are connected before the first ShowInForce, which fills the list with
  // whatever the board already holds; each later change redraws it again.
  connect(&session_.Modifiers(), &ModifierBoard::Changed, this, &TModifiersForm::ShowInForce);
  connect(&session_.Modifiers(), &ModifierBoard::Spent, this, &TModifiersForm::ShowSpent);
  ShowInForce();
}

void TModifiersForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ModifierNameEdit->setFocus();
}

void TModifiersForm::CreateLists() {
  auto* row = new QHBoxLayout;
  auto* inForce = new QVBoxLayout;
  ModifiersList = Named(new QListWidget(this), "ModifiersList");
  Describe(ModifiersList, session_.Text(text::kModifiersListName));
  inForce->addWidget(
      Caption(this, "ModifiersListLabel", session_.Text(text::kModifiersInForce), ModifiersList));
  inForce->addWidget(ModifiersList, 1);
  RemoveModifierButton = MakeTextButton(this, "RemoveModifierButton", session_.Text(text::kModifierRemove));
  inForce->addWidget(RemoveModifierButton);
  connect(RemoveModifierButton, &QPushButton::clicked, this, &TModifiersForm::RemoveModifierButtonClick);

  auto* ready = new QVBoxLayout;
  ReadyListWidget = Named(new QListWidget(this), "ReadyList");
  Describe(ReadyListWidget, session_.Text(text::kModifiersReadyName));
  ready->addWidget(Caption(this, "ReadyListLabel", session_.Text(text::kModifiersReady), ReadyListWidget));
  ready->addWidget(ReadyListWidget, 1);
  RemoveReadyButton = MakeTextButton(this, "RemoveReadyButton", session_.Text(text::kModifierRemoveReady));
  ready->addWidget(RemoveReadyButton);
  connect(RemoveReadyButton, &QPushButton::clicked, this, &TModifiersForm::RemoveReadyButtonClick);
  // Picking from the ready list fills the entry; choosing it (Enter, a double click) adds it.
  connect(ReadyListWidget, &QListWidget::currentRowChanged, this, [this](int row) {
    // A row of -1 arrives when the list is cleared or left without a current row, and the bound
    // check keeps FillEntry from reading outside ready_.
    if (row >= 0 && static_cast<std::size_t>(row) < ready_.size())
      FillEntry(ready_[static_cast<std::size_t>(row)]);
  });
  connect(ReadyListWidget, &QListWidget::itemActivated, this, &TModifiersForm::ReadyListActivated);

  row->addLayout(inForce, 1);
  row->addLayout(ready, 1);
  // Stretch 1 gives the lists the window's spare height, while the entry and buttons below keep
  // their natural height.
  static_cast<QVBoxLayout*>(layout())->addLayout(row, 1);
}

void TModifiersForm::CreateEntry() {
  auto* form = new QFormLayout;
  ModifierNameEdit = Named(new QLineEdit(this), "ModifierNameEdit");
  ModifierNameEdit->setMaxLength(static_cast<int>(kModifierNameBytes));
  ModifierValueSpinBox = Named(new QSpinBox(this), "ModifierValueSpinBox");
  ModifierValueSpinBox->setRange(kModifierValueMinimum, kModifierValueMaximum);
  ModifierValueSpinBox->setValue(-1);
  ModifierKindComboBox = Named(new QComboBox(this), "ModifierKindComboBox");
  // The kinds are added in the order of their enum values, so a combo index is the ModifierKind
  // value itself, which EntryModifier and FillEntry rely on when they cast between the two.
  for (int kind = 0; kind < kModifierKindCount; ++kind)
    ModifierKindComboBox->addItem(session_.Text(KindText(static_cast<ModifierKind>(kind))));
  ModifierSpanComboBox = Named(new QComboBox(this), "ModifierSpanComboBox");
  // Index 0 is Once and index 1 is Lasting, the mapping that EntryModifier and FillEntry both use.
  ModifierSpanComboBox->addItem(session_.Text(text::kModifierOnce));
  ModifierSpanComboBox->addItem(session_.Text(text::kModifierLasting));
  form->addRow(Caption(this, "ModifierNameLabel", session_.Text(text::kModifierName), ModifierNameEdit),
               ModifierNameEdit);
  form->addRow(Caption(this, "ModifierValueLabel", session_.Text(text::kModifierValue), ModifierValueSpinBox),
               ModifierValueSpinBox);
  form->addRow(
      Caption(this, "ModifierKindLabel", session_.Text(text::kModifierAppliesTo), ModifierKindComboBox),
      ModifierKindComboBox);
  form->addRow(Caption(this, "ModifierSpanLabel", session_.Text(text::kModifierLasts), ModifierSpanComboBox),
               ModifierSpanComboBox);
  static_cast<QVBoxLayout*>(layout())->addLayout(form);

  auto* buttons = new QHBoxLayout;
  AddModifierButton = Named(new QPushButton(session_.Text(text::kModifierAdd), this), "AddModifierButton");
  // Enter in the entry adds the modifier.
  MakeDefaultButton(this, AddModifierButton);
  AddReadyButton = MakeTextButton(this, "AddReadyButton", session_.Text(text::kModifierAddReady));
  buttons->addWidget(AddModifierButton);
  buttons->addWidget(AddReadyButton);
  buttons->addStretch(1);
  static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
  connect(AddModifierButton, &QPushButton::clicked, this, &TModifiersForm::AddModifierButtonClick);
  connect(AddReadyButton, &QPushButton::clicked, this, &TModifiersForm::AddReadyButtonClick);
}

// Fills the kModifierRow text with the signed value, the name, the kind's text and the span's
// text, in that order of arguments.
QString TModifiersForm::RowText(const Modifier& modifier) const {
  return Format(session_.Texts(), text::kModifierRow,
                {SignedText(modifier.value), modifier.name, session_.Texts().Text(KindText(modifier.kind)),
                 session_.Texts().Text(SpanText(modifier.span))});
}

// Rebuilds the list from the board and keeps the current row where it can: with row 3 current and
// 2 rows left, min(3, 1) selects the last row; an empty list gives min(row, -1) = -1, so no row is
// current.
void TModifiersForm::ShowInForce() {
  const int row = ModifiersList->currentRow();
  ModifiersList->clear();
  for (const Modifier& modifier : session_.Modifiers().List().Items())
    ModifiersList->addItem(RowText(modifier));
  // An empty list carries the "none" text as its tooltip; a non-empty one carries no tooltip.
  ModifiersList->setToolTip(ModifiersList->count() == 0 ? session_.Text(text::kModifiersNone) : QString());
  ModifiersList->setCurrentRow(std::min(row, ModifiersList->count() - 1));
  RemoveModifierButton->setEnabled(ModifiersList->count() > 0);
}

void TModifiersForm::ShowReady() {
  ReadyListWidget->clear();
  for (const Modifier& modifier : ready_) ReadyListWidget->addItem(RowText(modifier));
  RemoveReadyButton->setEnabled(!ready_.empty());
  // Whole rows in sight, so that picking never needs the sideways scroll.
  const int rows = ReadyListWidget->sizeHintForColumn(0) + 2 * ReadyListWidget->frameWidth() +
                   ReadyListWidget->verticalScrollBar()->sizeHint().width();
  // Taking the max means the minimum width only ever grows, so removing a wide row does not make
  // the window narrower.
  ReadyListWidget->setMinimumWidth(std::max(ReadyListWidget->minimumWidth(), rows));
  // The in-force list gets the same minimum, so that the two columns, both stretched by 1, stay
  // equal.
  ModifiersList->setMinimumWidth(ReadyListWidget->minimumWidth());
}

// Keeps only valid modifiers, in the given order, up to kModifierListMaximum; any others are
// dropped without a message. It emits no ReadyListChanged, so loading a list does not write it
// back.
void TModifiersForm::SetReadyList(const std::vector<Modifier>& ready) {
  ready_.clear();
  for (const Modifier& modifier : ready)
    if (IsValidModifier(modifier) && ready_.size() < kModifierListMaximum) ready_.push_back(modifier);
  ShowReady();
}

void TModifiersForm::ShowStatus(const QString& status) { ModifiersStatusLabel->setText(status); }

void TModifiersForm::ShowSpent(const std::vector<Modifier>& spent) {
  ShowStatus(Format(session_.Texts(), text::kModifierUsed, {ModifierListText(session_.Texts(), spent)}));
}

// The name is trimmed, a kind combo without a current item (-1) reads as kind 0, and span index 1
// means Lasting while any other index means Once. The modifier is overwritten even when it proves
// invalid, in which case the status and focus point the user back to the name.
bool TModifiersForm::EntryModifier(Modifier& modifier) {
  modifier = Modifier{ModifierNameEdit->text().trimmed().toStdString(), ModifierValueSpinBox->value(),
                      static_cast<ModifierKind>(std::max(0, ModifierKindComboBox->currentIndex())),
                      ModifierSpanComboBox->currentIndex() == 1 ? ModifierSpan::Lasting : ModifierSpan::Once};
  if (IsValidModifier(modifier)) return true;
  ShowStatus(session_.Text(text::kModifierBadEntry));
  ModifierNameEdit->setFocus();
  return false;
}

// The reverse of EntryModifier's mapping, so that a picked ready row reads back into the entry
// unchanged.
void TModifiersForm::FillEntry(const Modifier& modifier) {
  ModifierNameEdit->setText(QString::fromStdString(modifier.name));
  ModifierValueSpinBox->setValue(modifier.value);
  ModifierKindComboBox->setCurrentIndex(static_cast<int>(modifier.kind));
  ModifierSpanComboBox->setCurrentIndex(modifier.span == ModifierSpan::Lasting ? 1 : 0);
}

void TModifiersForm::AddModifierButtonClick() {
  Modifier modifier;
  if (!EntryModifier(modifier)) return;
  // A refused Add is reported as a full list, naming the maximum.
  if (!session_.Modifiers().Add(modifier)) {
    ShowStatus(Format(session_.Texts(), text::kModifierListFull, {std::int64_t{kModifierListMaximum}}));
    return;
  }
  // A successful add clears any earlier refusal from the status label.
  ShowStatus({});
  ModifiersList->setCurrentRow(ModifiersList->count() - 1);
  // Only the name is cleared; the value, kind and span stay as they were entered.
  ModifierNameEdit->clear();
  ModifierNameEdit->setFocus();
}

// Nothing is redrawn here; the list changes only through the board's Changed signal, which is
// connected in the constructor.
void TModifiersForm::RemoveModifierButtonClick() {
  const int row = ModifiersList->currentRow();
  if (row >= 0) session_.Modifiers().RemoveAt(static_cast<std::size_t>(row));
}

void TModifiersForm::AddReadyButtonClick() {
  Modifier modifier;
  if (!EntryModifier(modifier)) return;
  // The ready list has the same cap as SetReadyList applies, checked only once the entry has
  // proved valid.
  if (ready_.size() >= kModifierListMaximum) {
    ShowStatus(Format(session_.Texts(), text::kModifierListFull, {std::int64_t{kModifierListMaximum}}));
    return;
  }
  ready_.push_back(modifier);
  ShowReady();
  ShowStatus({});
  emit ReadyListChanged();
}

void TModifiersForm::RemoveReadyButtonClick() {
  const int row = ReadyListWidget->currentRow();
  if (row < 0 || static_cast<std::size_t>(row) >= ready_.size()) return;
  ready_.erase(ready_.begin() + row);
  ShowReady();
  // Keeps the same index current, or the new last row: removing row 4 of 5 leaves 4 rows, and
  // min(4, 3) selects row 3.
  ReadyListWidget->setCurrentRow(std::min(row, ReadyListWidget->count() - 1));
  emit ReadyListChanged();
}

// Adds a copy of the current ready row to the board; the ready list keeps that row, so it can be
// added again.
void TModifiersForm::ReadyListActivated() {
  const int row = ReadyListWidget->currentRow();
  if (row < 0 || static_cast<std::size_t>(row) >= ready_.size()) return;
  if (!session_.Modifiers().Add(ready_[static_cast<std::size_t>(row)]))
    ShowStatus(Format(session_.Texts(), text::kModifierListFull, {std::int64_t{kModifierListMaximum}}));
}

}  // namespace tavu
