#include "ui/widgets/toolbar_button.h"

#include <QMouseEvent>

namespace tavu {

ToolbarButton::ToolbarButton(QWidget* parent) : QToolButton(parent) {
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
  setContextMenuPolicy(Qt::PreventContextMenu);
  setFocusPolicy(Qt::NoFocus);
}

void ToolbarButton::mousePressEvent(QMouseEvent* event) {
  emit MouseDown(event->button());
  QToolButton::mousePressEvent(event);
}

}  // namespace tavu
