/*
 * Exposes a SpinEdit to screen readers as a spin box with a number value and a read-only text. The
 * value read aloud is the text the spin edit shows, and numbers set through accessibility are
 * clamped to its range before they are set.
 */
#include <algorithm>

#include "ui/widgets/accessible_controls.h"
#include "ui/widgets/spin_edit.h"

namespace tavu {

AccessibleSpinEdit::AccessibleSpinEdit(SpinEdit* spin) : AccessibleNumber(spin, QAccessible::SpinBox) {}

SpinEdit* AccessibleSpinEdit::Spin() const { return static_cast<SpinEdit*>(widget()); }

void* AccessibleSpinEdit::interface_cast(QAccessible::InterfaceType type) {
  // The text interface lets readers fetch characters of the shown text; every other interface
  // falls to the number base.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return AccessibleNumber::interface_cast(type);
}

QString AccessibleSpinEdit::text(QAccessible::Text t) const {
  // The text as shown: the number picker may have put words there.
  if (t == QAccessible::Value) return Spin()->Text();
  return QAccessibleWidget::text(t);
}

int AccessibleSpinEdit::Number() const { return Spin()->Value(); }
void AccessibleSpinEdit::SetNumber(int number) {
  // Clamped so a step past either end lands on it: with maximum 10 and step 1, an increase from 10
  // sets 10 again.
  Spin()->SetValue(std::clamp(number, Spin()->Minimum(), Spin()->Maximum()));
}
int AccessibleSpinEdit::Minimum() const { return Spin()->Minimum(); }
int AccessibleSpinEdit::Maximum() const { return Spin()->Maximum(); }

// No selection is ever reported: start and end are both 0 for any selection index.
void AccessibleSpinEdit::selection(int, int* start, int* end) const { *start = *end = 0; }

QString AccessibleSpinEdit::text(int start, int end) const {
  const QString shown = Spin()->Text();
  const int from = std::clamp(start, 0, static_cast<int>(shown.size()));
  // A negative end means the end of the text; otherwise end is held between from and the length,
  // so for a shown "12 sides" (8 characters), text(3, 100) gives characters 3 to 8.
  const int to =
      end < 0 ? static_cast<int>(shown.size()) : std::clamp(end, from, static_cast<int>(shown.size()));
  return shown.mid(from, to - from);
}

int AccessibleSpinEdit::characterCount() const { return static_cast<int>(Spin()->Text().size()); }

// One attribute run that covers the whole text and holds no attributes.
QString AccessibleSpinEdit::attributes(int offset, int* start, int* end) const {
  *start = 0;
  *end = characterCount();
  (void)offset;
  return {};
}

}  // namespace tavu
