/*
 * Gives number controls one accessibility base. Screen readers see a value interface and, while
 * the control takes input, increase and decrease actions that move the number by one step, all
 * through the subclass's Number, SetNumber, Step and TakesInput.
 */
#include "ui/widgets/accessible_controls.h"

namespace tavu {

AccessibleNumber::AccessibleNumber(QWidget* control, QAccessible::Role role)
    : QAccessibleWidget(control, role) {}

void* AccessibleNumber::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QStringList AccessibleNumber::actionNames() const {
  if (!TakesInput()) return {};
  return {increaseAction(), decreaseAction()};
}

void AccessibleNumber::doAction(const QString& action) {
  if (!TakesInput()) return;
  // Both actions go through SetNumber, so any clamping to a range is left to the subclass.
  if (action == increaseAction()) SetNumber(Number() + Step());
  if (action == decreaseAction()) SetNumber(Number() - Step());
}

void AccessibleNumber::setCurrentValue(const QVariant& value) {
  if (TakesInput()) SetNumber(value.toInt());
}

}  // namespace tavu
