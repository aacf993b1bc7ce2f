#include "ui/widgets/first_show.h"

#include <QAbstractButton>
#include <QLayout>
#include <QWidget>

namespace tavu {

void PrepareFirstShow(QWidget* window) {
  if (window == nullptr) return;
  window->ensurePolished();
  const QList<QWidget*> controls = window->findChildren<QWidget*>();
  for (QWidget* control : controls) control->ensurePolished();
  if (window->layout() != nullptr) window->layout()->activate();
  // Pictures are kept in the pixmap cache by size and ratio, where painting finds them.
  const qreal ratio = window->devicePixelRatioF();
  for (QWidget* control : controls) {
    const auto* button = qobject_cast<QAbstractButton*>(control);
    if (button != nullptr && !button->icon().isNull()) button->icon().pixmap(button->iconSize(), ratio);
  }
}

}  // namespace tavu
