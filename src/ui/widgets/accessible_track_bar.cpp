/*
 * Exposes a TrackBar to screen readers as a slider whose value is its number as decimal text. The
 * range and step come from the bar, and actions are offered only while the bar is enabled and its
 * thumb is shown.
 */
#include "ui/widgets/accessible_controls.h"
#include "ui/widgets/track_bar.h"

namespace tavu {

AccessibleTrackBar::AccessibleTrackBar(TrackBar* bar) : AccessibleNumber(bar, QAccessible::Slider) {}

TrackBar* AccessibleTrackBar::Bar() const { return static_cast<TrackBar*>(widget()); }

QString AccessibleTrackBar::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return QString::number(Bar()->Number());
  return QAccessibleWidget::text(t);
}

int AccessibleTrackBar::Number() const { return Bar()->Number(); }
// Unlike the spin edit, no clamping happens here, so any limit is the bar's own SetNumber's.
void AccessibleTrackBar::SetNumber(int number) { Bar()->SetNumber(number); }
int AccessibleTrackBar::Minimum() const { return Bar()->minimum(); }
int AccessibleTrackBar::Maximum() const { return Bar()->maximum(); }
int AccessibleTrackBar::Step() const { return Bar()->singleStep(); }
// A display-only bar takes no input.
bool AccessibleTrackBar::TakesInput() const { return Bar()->isEnabled() && Bar()->ThumbVisible(); }

}  // namespace tavu
