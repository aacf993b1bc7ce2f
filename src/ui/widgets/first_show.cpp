#include "ui/widgets/first_show.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLayout>
#include <QMoveEvent>
#include <QRegion>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWidget>

namespace tavu {
namespace {

// Tall enough that few controls are painted twice, small enough to cost little memory.
constexpr int kStripHeight = 32;

void CachePictures(const QList<QWidget*>& controls, qreal ratio) {
  // Pictures are kept in the pixmap cache by size and ratio, where painting finds them.
  for (QWidget* control : controls) {
    const auto* button = qobject_cast<QAbstractButton*>(control);
    if (button != nullptr && !button->icon().isNull()) button->icon().pixmap(button->iconSize(), ratio);
  }
}

// A list that sizes itself to its entries at its first show drops its size then and has
// the window laid out anew; given that first show now (its size is worked out again when
// the layout below runs), the window's own first show leaves its layout as it is.
void SizeListsAsOnFirstShow(const QList<QWidget*>& controls) {
  for (QWidget* control : controls) {
    const auto* list = qobject_cast<QComboBox*>(control);
    if (list == nullptr || list->sizeAdjustPolicy() != QComboBox::AdjustToContentsOnFirstShow) continue;
    QShowEvent shown;
    QCoreApplication::sendEvent(control, &shown);
  }
}

// Hands each control the move and resize events it holds back until shown. A paint
// rehearsed with them still pending would take the window as shown while they are
// handled, and a scroll area showing its bars then makes the platform window early,
// which some window managers then place by its inside rather than its frame.
void SendPendingGeometry(const QList<QWidget*>& controls) {
  for (QWidget* control : controls) {
    if (control->testAttribute(Qt::WA_PendingMoveEvent)) {
      QMoveEvent move(control->pos(), control->pos());
      QCoreApplication::sendEvent(control, &move);
      control->setAttribute(Qt::WA_PendingMoveEvent, false);
    }
    if (control->testAttribute(Qt::WA_PendingResizeEvent)) {
      QResizeEvent resize(control->size(), QSize());
      QCoreApplication::sendEvent(control, &resize);
      control->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
  }
}

// Paints the window strip by strip into one small image, in the format and at the ratio
// of a window's own surface, and drops the pixels. The window's own move and resize
// still reach it when it is shown, as they would have without the rehearsal.
void RehearsePaint(QWidget* window, qreal ratio) {
  const bool moveHeld = window->testAttribute(Qt::WA_PendingMoveEvent);
  const bool resizeHeld = window->testAttribute(Qt::WA_PendingResizeEvent);
  const int width = window->width();
  QImage strip(QSize(width, kStripHeight) * ratio, QImage::Format_RGB32);
  if (strip.isNull()) return;
  strip.setDevicePixelRatio(ratio);
  for (int y = 0; y < window->height(); y += kStripHeight)
    window->render(&strip, QPoint(), QRegion(0, y, width, kStripHeight));
  window->setAttribute(Qt::WA_PendingMoveEvent, moveHeld);
  window->setAttribute(Qt::WA_PendingResizeEvent, resizeHeld);
}

}  // namespace

void PrepareFirstShow(QWidget* window) {
  if (window == nullptr || window->isVisible()) return;
  window->ensurePolished();
  const QList<QWidget*> controls = window->findChildren<QWidget*>();
  for (QWidget* control : controls) control->ensurePolished();
  SizeListsAsOnFirstShow(controls);
  if (window->layout() != nullptr) window->layout()->activate();
  const qreal ratio = window->devicePixelRatioF();
  CachePictures(controls, ratio);
  SendPendingGeometry(controls);
  RehearsePaint(window, ratio);
}

}  // namespace tavu
