/*
 * Makes a window's visible popups count as its accessible children, after its ordinary ones, so a
 * screen reader can reach an open popup through the window. The popup list is built anew on each
 * call from the window's direct children that are popups and visible.
 */
#include <QWidget>

#include "ui/widgets/accessible_controls.h"

namespace tavu {

AccessibleWindow::AccessibleWindow(QWidget* window, QAccessible::Role role)
    : QAccessibleWidget(window, role) {}

QList<QWidget*> AccessibleWindow::OpenPopups() const {
  QList<QWidget*> popups;
  for (QWidget* child : widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child->windowType() == Qt::Popup && child->isVisible()) popups << child;
  }
  return popups;
}

int AccessibleWindow::childCount() const {
  return QAccessibleWidget::childCount() + static_cast<int>(OpenPopups().size());
}

QAccessibleInterface* AccessibleWindow::child(int index) const {
  const int own = QAccessibleWidget::childCount();
  // Indices below own are the ordinary children, and index own is the first open popup; with 3
  // ordinary children and one popup, index 3 gives the popup and index 4 gives null.
  if (index < own) return QAccessibleWidget::child(index);
  const QList<QWidget*> popups = OpenPopups();
  return index - own < popups.size() ? QAccessible::queryAccessibleInterface(popups.at(index - own))
                                     : nullptr;
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface* child) const {
  const int own = QAccessibleWidget::indexOfChild(child);
  // A child found among the ordinary ones, or a null child, returns the base answer unchanged.
  if (own >= 0 || child == nullptr) return own;
  const qsizetype popup = OpenPopups().indexOf(qobject_cast<QWidget*>(child->object()));
  return popup < 0 ? -1 : QAccessibleWidget::childCount() + static_cast<int>(popup);
}

}  // namespace tavu
