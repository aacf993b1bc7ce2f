/*
 * Turns a spin box into a number field the user cannot type in. The line edit is read-only, every
 * text passes validation, and the value is read back from the text each time. The arrows step
 * within the stored range, and losing the focus pulls the text back into range and into plain
 * number form. Mouse presses on the box or its line edit are reported through MouseDown, and only
 * left presses go on to the spin box.
 */
#include "ui/widgets/spin_edit.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

namespace tavu {

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  lineEdit()->setReadOnly(true);
  lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
  lineEdit()->installEventFilter(this);
  setContextMenuPolicy(Qt::NoContextMenu);
  setCursor(Qt::PointingHandCursor);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lineEdit()->setText(QStringLiteral("0"));
  connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::Changed);
  // Screen readers hear the new number.
  connect(this, &SpinEdit::Changed, this, [this] {
    QAccessibleValueChangeEvent event(this, Value());
    QAccessible::updateAccessibility(&event);
  });
}

void SpinEdit::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  // A maximum below the minimum is raised to it, so the range is never empty.
  maximum_ = std::max(minimum, maximum);
}

int SpinEdit::Value() const {
  bool ok = false;
  const int value = lineEdit()->text().trimmed().toInt(&ok);
  // Text that is not a number, an empty one included, reads as 0.
  return ok ? value : 0;
}

void SpinEdit::SetValue(int value) { SetText(QString::number(value)); }
QString SpinEdit::Text() const { return lineEdit()->text(); }

void SpinEdit::SetText(const QString& text) {
  // Setting the same text is skipped, so Changed does not fire for it.
  if (lineEdit()->text() != text) lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps) {
  // Summed in long long so a large step cannot overflow int before the clamp.
  const long long next = static_cast<long long>(Value()) + steps;
  SetValue(static_cast<int>(std::clamp<long long>(next, minimum_, maximum_)));
}

QValidator::State SpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }
void SpinEdit::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
  StepEnabled enabled = StepNone;
  if (Value() < maximum_) enabled |= StepUpEnabled;
  if (Value() > minimum_) enabled |= StepDownEnabled;
  return enabled;
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  const int value = Value();
  const int clamped = std::clamp(value, minimum_, maximum_);
  // Also rewrites a number written in another form: " 07" reads as 7 and is shown again as "7".
  if (clamped != value || Text() != QString::number(value)) SetValue(clamped);
}

void SpinEdit::mousePressEvent(QMouseEvent* event) {
  emit MouseDown(event->button());
  if (event->button() == Qt::LeftButton) QAbstractSpinBox::mousePressEvent(event);
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    emit MouseDown(mouse->button());
    // Non-left presses stop here after being reported, so the line edit never sees them.
    if (mouse->button() != Qt::LeftButton) return true;
  }
  return QAbstractSpinBox::eventFilter(watched, event);
}

}  // namespace tavu
