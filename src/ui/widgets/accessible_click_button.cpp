/*
 * Describes a button to screen readers as a push button: its name falls back to its text, its
 * state mirrors checkable, checked and pressed, and both press and toggle click it.
 */
#include <QAbstractButton>

#include "ui/widgets/accessible_controls.h"

namespace tavu {

AccessibleClickButton::AccessibleClickButton(QWidget* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QString AccessibleClickButton::text(QAccessible::Text t) const {
  const auto* button = static_cast<const QAbstractButton*>(widget());
  // An accessible name set on the button takes precedence; without one, the visible caption is
  // read out.
  if (t == QAccessible::Name && button->accessibleName().isEmpty()) return button->text();
  return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleClickButton::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  const auto* button = static_cast<const QAbstractButton*>(widget());
  state.checkable = button->isCheckable();
  state.checked = button->isChecked();
  state.pressed = button->isDown();
  return state;
}

QStringList AccessibleClickButton::actionNames() const {
  const auto* button = static_cast<const QAbstractButton*>(widget());
  // Toggle is offered only for a checkable button, press always.
  if (button->isCheckable()) return {pressAction(), toggleAction()};
  return {pressAction()};
}

void AccessibleClickButton::doAction(const QString& action) {
  auto* button = static_cast<QAbstractButton*>(widget());
  // A disabled button ignores both actions, as it would a mouse click.
  if (!button->isEnabled()) return;
  // Queued, as a click by the mouse comes: what it opens may wait for an answer, and the
  // screen reader's request is answered first.
  if (action == pressAction() || action == toggleAction())
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
}

}  // namespace tavu
