#include "ui/widgets/flat_tool_bar.h"

#include <QEvent>
#include <QLayout>

namespace tavu {

FlatToolBar::FlatToolBar(QWidget* parent) : QToolBar(parent) { RemoveMargins(); }

// A change of style sets the style's margins and spacing again.
void FlatToolBar::changeEvent(QEvent* event) {
  QToolBar::changeEvent(event);
  if (event->type() == QEvent::StyleChange) RemoveMargins();
}

void FlatToolBar::paintEvent(QPaintEvent* /*event*/) {}

void FlatToolBar::RemoveMargins() {
  layout()->setContentsMargins(0, 0, 0, 0);
  layout()->setSpacing(0);
}

}  // namespace tavu
