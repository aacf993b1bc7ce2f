#include "ui/widgets/accessible_controls.h"
#include "ui/widgets/track_bar.h"

namespace tavu {

AccessibleTrackBar::AccessibleTrackBar(TrackBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

TrackBar* AccessibleTrackBar::Bar() const { return static_cast<TrackBar*>(widget()); }

void* AccessibleTrackBar::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString AccessibleTrackBar::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return QString::number(Bar()->Number());
  return QAccessibleWidget::text(t);
}

QStringList AccessibleTrackBar::actionNames() const {
  // A display-only bar takes no input.
  if (!Bar()->ThumbVisible()) return {};
  return {increaseAction(), decreaseAction()};
}

void AccessibleTrackBar::doAction(const QString& action) {
  if (!Bar()->isEnabled() || !Bar()->ThumbVisible()) return;
  if (action == increaseAction()) Bar()->SetNumber(Bar()->Number() + Bar()->singleStep());
  if (action == decreaseAction()) Bar()->SetNumber(Bar()->Number() - Bar()->singleStep());
}

QVariant AccessibleTrackBar::currentValue() const { return Bar()->Number(); }

void AccessibleTrackBar::setCurrentValue(const QVariant& value) {
  if (Bar()->isEnabled() && Bar()->ThumbVisible()) Bar()->SetNumber(value.toInt());
}

QVariant AccessibleTrackBar::maximumValue() const { return Bar()->maximum(); }
QVariant AccessibleTrackBar::minimumValue() const { return Bar()->minimum(); }
QVariant AccessibleTrackBar::minimumStepSize() const { return Bar()->singleStep(); }

}  // namespace tavu
