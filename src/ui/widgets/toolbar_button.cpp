#include "ui/widgets/toolbar_button.h"

#include <QMouseEvent>

namespace tavu {

ToolbarButton::ToolbarButton(QWidget* parent) : QToolButton(parent) {
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setContextMenuPolicy(Qt::PreventContextMenu);
  // Tab reaches it, so the tools open from the keyboard too; a click leaves the focus where it was.
  setFocusPolicy(Qt::TabFocus);
}

void ToolbarButton::mousePressEvent(QMouseEvent* event) {
  emit MouseDown(event->button());
  QToolButton::mousePressEvent(event);
}

}  // namespace tavu
