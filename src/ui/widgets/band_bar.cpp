/*
 * Draws the bar. Each segment is filled from where the previous one ended, for its share of the
 * inner width, and split from its neighbour by a one-pixel line in the base colour. The whole bar
 * and the marked segment are outlined in the text colour.
 */
#include "ui/widgets/band_bar.h"

#include <QPainter>
#include <cmath>
#include <utility>

namespace tavu {
namespace {
constexpr int kBarHeight = 10;
}  // namespace

BandBar::BandBar(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFixedHeight(kBarHeight);
}

void BandBar::SetSegments(std::vector<Segment> segments, int marked) {
  segments_ = std::move(segments);
  marked_ = marked;
  update();
}

QSize BandBar::sizeHint() const { return {120, kBarHeight}; }

void BandBar::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect inside = rect().adjusted(0, 0, -1, -1);
  double before = 0;
  QRect markedRect;
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    const Segment& segment = segments_[i];
    // Edges from the running share, so rounding never leaves a gap or overlap.
    const int left = static_cast<int>(std::lround(before * inside.width()));
    before += segment.share;
    // With an inner width of 99 and shares 0.5 and 0.5, the first band runs from 0 to 50 (49.5
    // rounds up) and the second from 50 to 99.
    const int right = static_cast<int>(std::lround(before * inside.width()));
    // A share too small to take a pixel is skipped and cannot be marked.
    if (right <= left) continue;
    const QRect band(left, 0, right - left, height());
    painter.fillRect(band, segment.colour);
    if (left > 0) painter.fillRect(QRect(left, 0, 1, height()), palette().color(QPalette::Base));
    if (static_cast<int>(i) == marked_) markedRect = band.adjusted(0, 0, -1, -1);
  }
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawRect(inside);
  // Drawn one pixel inside the top and bottom, so the mark stays apart from the bar's own outline.
  if (markedRect.isValid()) painter.drawRect(markedRect.adjusted(0, 1, 0, -1));
}

}  // namespace tavu
