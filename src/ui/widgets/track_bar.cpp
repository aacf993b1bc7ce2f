/*
 * Paints and drives a vertical QSlider by hand so that each position has a fixed pixel row. RowOf
 * and PositionAt convert between positions and rows over Travel pixels between the two end insets,
 * and the ticks, selection band, thumb and mouse dragging all use that mapping. Painting goes
 * ticks, channel, then thumb, so the thumb lies over the channel. A press starts a drag that sets
 * the slider position on each move until release. Number and SetNumber flip positions when larger
 * numbers stand at the top.
 */
#include "ui/widgets/track_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tavu {
namespace {
constexpr int kChannelWidth = 8;
constexpr int kBandOverhang = 2;  // so a single-position band still shows
constexpr int kTickLength = 3;
constexpr int kEndTickLength = 5;
constexpr int kTickGap = 2;  // between the thumb and the tick rows
}  // namespace

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Vertical, parent) {
  // The minimum stands at the top: Up and the wheel away from the user move the thumb up.
  setInvertedControls(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  // The tick rows and the band depend on the range, so a new range repaints.
  connect(this, &QAbstractSlider::rangeChanged, this, [this] { update(); });
}

// The ends may come in either order: (7, 3) is stored as 3 to 7. They are not clamped here.
void TrackBar::SetSelection(int start, int end) {
  hasSelection_ = true;
  selectionStart_ = std::min(start, end);
  selectionEnd_ = std::max(start, end);
  update();
}

void TrackBar::ClearSelection() {
  hasSelection_ = false;
  update();
}

// Without a thumb the bar also gives up focus and the pointing cursor, matching mousePressEvent,
// which then ignores presses.
void TrackBar::SetThumbVisible(bool visible) {
  thumbVisible_ = visible;
  setFocusPolicy(visible ? Qt::StrongFocus : Qt::NoFocus);
  setCursor(visible ? Qt::PointingHandCursor : Qt::ArrowCursor);
  update();
}

// For example, in range 0 to 10, position 3 is number 7. SetNumber(7) sets position 10 - 7 = 3,
// and SetNumber(15) clamps to 10 and gives position 0.
int TrackBar::Number() const { return numbersRiseUpward_ ? minimum() + maximum() - value() : value(); }

void TrackBar::SetNumber(int number) {
  const int clamped = std::clamp(number, minimum(), maximum());
  setValue(numbersRiseUpward_ ? minimum() + maximum() - clamped : clamped);
}

// Pixels from the minimum's row to the maximum's row: height 203 gives 203 - 22 - 1 = 180. It is
// at least 1, so the divisions in RowOf and PositionAt never divide by zero.
int TrackBar::Travel() const { return std::max(1, height() - 2 * kEndInset - 1); }

// Truncates toward the top. In range 0 to 10 with travel 180, position 5 is at row 11 + 5 * 180 /
// 10 = 101. The product is taken in long long so large ranges do not overflow. An empty range puts
// every position on the top row.
int TrackBar::RowOf(int position) const {
  const int span = maximum() - minimum();
  const int steps = std::clamp(position, minimum(), maximum()) - minimum();
  if (span <= 0) return kEndInset;
  return kEndInset + static_cast<int>(static_cast<long long>(steps) * Travel() / span);
}

// Adding half the travel before dividing rounds to the nearest position. With range 0 to 10 and
// travel 180, row 20 gives (90 + 90) / 180 = 1, and row 19 gives (80 + 90) / 180 = 0. Rows beyond
// either end clamp to that end.
int TrackBar::PositionAt(int row) const {
  const long long span = static_cast<long long>(maximum()) - minimum();
  const long long offset = std::clamp(row - kEndInset, 0, Travel());
  return minimum() + static_cast<int>((offset * span + Travel() / 2) / Travel());
}

QSize TrackBar::sizeHint() const { return {34, 203}; }
QSize TrackBar::minimumSizeHint() const {
  // Width 20 + 2 * (2 + 5) = 34 fits the thumb and both end ticks. Height 24 leaves a travel of
  // exactly 1.
  return {kThumbAcross + 2 * (kTickGap + kEndTickLength), 2 * kEndInset + 2};
}

// Follows sliderPosition rather than value, so the thumb tracks a drag even when the value waits
// for release. It spans 5 pixels on each side of its row.
QRect TrackBar::ThumbRect() const {
  const int row = RowOf(sliderPosition());
  return {(width() - kThumbAcross) / 2, row - kThumbAlong / 2, kThumbAcross, kThumbAlong};
}

// Runs from row 7 to 4 pixels past the maximum's row, one pixel inside the thumb's ends at either
// extreme.
QRect TrackBar::ChannelRect() const {
  return {(width() - kChannelWidth) / 2, kEndInset - kThumbAlong / 2 + 1, kChannelWidth,
          Travel() + kThumbAlong - 2};
}

void TrackBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintTicks(painter);
  PaintChannel(painter);
  if (thumbVisible_) PaintThumb(painter);
}

void TrackBar::PaintTicks(QPainter& painter) const {
  const TickPosition where = tickPosition();
  if (where == NoTicks) return;
  // An interval of 0 or less counts as 1.
  const int interval = std::max(1, tickInterval());
  const int thumbLeft = (width() - kThumbAcross) / 2;
  const int leftEnd = thumbLeft - kTickGap;
  const int rightStart = thumbLeft + kThumbAcross + kTickGap;
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
  for (int position = minimum(); position <= maximum(); ++position) {
    const bool end = position == minimum() || position == maximum();
    // With range 0 to 10 and interval 3, ticks fall at 0, 3, 6 and 9, plus a longer end tick at
    // 10.
    if (!end && (position - minimum()) % interval != 0) continue;
    const int length = end ? kEndTickLength : kTickLength;
    const int row = RowOf(position);
    if (where & TicksLeft) painter.drawLine(leftEnd - length, row, leftEnd - 1, row);
    if (where & TicksRight) painter.drawLine(rightStart, row, rightStart + length - 1, row);
  }
}

void TrackBar::PaintChannel(QPainter& painter) const {
  const QRect channel = ChannelRect();
  painter.fillRect(channel, palette().color(QPalette::Base));
  if (hasSelection_) {
    // The band is clamped to the range, then to inside the channel's edge lines. The overhang
    // makes a single position 5 pixels tall: rows 99 to 103 around row 101.
    const int lo = std::clamp(selectionStart_, minimum(), maximum());
    const int hi = std::clamp(selectionEnd_, minimum(), maximum());
    const int top = std::max(channel.top() + 1, RowOf(lo) - kBandOverhang);
    const int bottom = std::min(channel.bottom() - 1, RowOf(hi) + kBandOverhang);
    painter.fillRect(QRect(channel.left() + 1, top, channel.width() - 2, bottom - top + 1),
                     palette().color(QPalette::Highlight));
  }
  // A sunken edge: dark above and left, light below and right.
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(channel.topLeft(), channel.topRight());
  painter.drawLine(channel.topLeft(), channel.bottomLeft());
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(channel.bottomLeft(), channel.bottomRight());
  painter.drawLine(channel.topRight(), channel.bottomRight());
}

void TrackBar::PaintThumb(QPainter& painter) const {
  // The half-pixel inset puts the 1-pixel antialiased outline on pixel centres.
  const QRectF thumb = QRectF(ThumbRect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient fill(thumb.topLeft(), thumb.bottomLeft());
  const QColor face = palette().color(QPalette::Button);
  fill.setColorAt(0, face.lighter(112));
  fill.setColorAt(1, face.darker(108));
  // The outline shows Highlight while focused or dragged.
  const bool active = hasFocus() || dragging_;
  painter.setPen(QPen(active ? palette().color(QPalette::Highlight) : palette().color(QPalette::Dark), 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(thumb, 2, 2);
  // A grip line across the middle marks the exact row.
  painter.setRenderHint(QPainter::Antialiasing, false);
  const int row = RowOf(sliderPosition());
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(ThumbRect().left() + 4, row, ThumbRect().right() - 4, row);
}

void TrackBar::mousePressEvent(QMouseEvent* event) {
  // Presses with no thumb, with other buttons, or on an empty range are ignored, so they pass on
  // to the parent.
  if (!thumbVisible_ || event->button() != Qt::LeftButton || maximum() == minimum()) {
    event->ignore();
    return;
  }
  event->accept();
  const int row = event->position().toPoint().y();
  const QRect thumb = ThumbRect();
  // On the thumb it is grabbed where it was touched; elsewhere it jumps to the click.
  grabOffset_ = thumb.contains(event->position().toPoint()) ? row - RowOf(sliderPosition()) : 0;
  dragging_ = true;
  setSliderDown(true);
  // While the slider is down, setSliderPosition emits sliderMoved. For example, with the thumb at
  // row 101, a press at 104 keeps an offset of 3, so moving to 124 asks for row 121.
  setSliderPosition(PositionAt(row - grabOffset_));
  update();
}

void TrackBar::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) {
    event->ignore();
    return;
  }
  event->accept();
  setSliderPosition(PositionAt(event->position().toPoint().y() - grabOffset_));
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_) {
    event->ignore();
    return;
  }
  event->accept();
  dragging_ = false;
  // Releasing the slider emits sliderReleased, and with tracking off it commits the position to
  // the value.
  setSliderDown(false);
  update();
}

}  // namespace tavu
