#include "ui/shell/caption_strip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "core/colour_contrast.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/plain_text.h"

namespace tavu {
namespace {

QFont TitleFont() {
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  font.setPixelSize(13);
  return font;
}

}  // namespace

CaptionStrip::CaptionStrip(QWidget* parent) : QWidget(parent), fill_(0, 0, 128) {
  setObjectName(QStringLiteral("GradientCaption"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFont(TitleFont());
}

void CaptionStrip::SetFill(const QColor& colour) {
  fill_ = colour;
  update();
}

void CaptionStrip::SetTitle(const QString& title) {
  title_ = title;
  update();
}

void CaptionStrip::SetMark(const QColor& colour, const QString& hint) {
  mark_ = colour;
  setToolTip(PlainToolTip(hint));  // names the table and the server's own words
  update();
}

QColor CaptionStrip::TextColour() const { return ToQColor(BlackOrWhiteOn(FromQColor(fill_))); }

QSize CaptionStrip::sizeHint() const {
  return {1, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this)};
}

void CaptionStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), fill_);
  painter.setPen(TextColour());
  painter.setFont(font());
  QRect textArea = rect().adjusted(3, 0, -1, 0);
  if (mark_.isValid()) {
    // Ringed in the title's colour, so that it reads on any caption colour.
    const int side = std::max(6, height() / 2 - 1);
    const QRect dot(width() - side - 5, (height() - side) / 2, side, side);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(mark_);
    painter.drawEllipse(dot);
    painter.setRenderHint(QPainter::Antialiasing, false);
    textArea.setRight(dot.left() - 4);
  }
  const QString shown = fontMetrics().elidedText(title_, Qt::ElideRight, textArea.width());
  painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

void CaptionStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  // Where the press is inside the (frameless) window, read from the event itself: the
  // window's own idea of its place on the screen may lag behind just after mapping.
  grabOffset_ = mapTo(window(), event->position().toPoint());
}

void CaptionStrip::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_ && (event->buttons() & Qt::LeftButton)) {
    emit Dragged(event->globalPosition().toPoint() - grabOffset_);
  }
}

void CaptionStrip::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
}

}  // namespace tavu
