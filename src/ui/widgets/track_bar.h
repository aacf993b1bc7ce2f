// A vertical track bar with ticks on both sides and a highlighted selection range,
// its minimum at the top. Positions sit on fixed pixel rows so that labels placed by
// the scale rules line up with the ticks.
#pragma once

#include <QSlider>

namespace tavu {

class TrackBar : public QSlider {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TrackBar)

 public:
  // Distance from the top edge to the row of the minimum position, and from the
  // row of the maximum position to the bottom edge minus one.
  static constexpr int kEndInset = 11;
  static constexpr int kThumbAcross = 20;
  static constexpr int kThumbAlong = 11;

  explicit TrackBar(QWidget* parent = nullptr);

  // The highlighted range, in positions; kept within the bar's range when painted.
  void SetSelection(int start, int end);
  void ClearSelection();
  bool HasSelection() const { return hasSelection_; }
  int SelectionStart() const { return selectionStart_; }
  int SelectionEnd() const { return selectionEnd_; }

  // A display-only bar shows no thumb and takes no input.
  void SetThumbVisible(bool visible);
  bool ThumbVisible() const { return thumbVisible_; }

  // The number the bar stands for, as screen readers hear it: its position, or, on a
  // bar whose larger numbers stand at the top, minimum + maximum - position.
  void SetNumbersRiseUpward(bool rise) { numbersRiseUpward_ = rise; }
  int Number() const;
  void SetNumber(int number);

  // The pixel row (in the bar's own coordinates) of a position's tick and thumb centre.
  int RowOf(int position) const;
  // The position whose row is nearest to a pixel row.
  int PositionAt(int row) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int Travel() const;
  QRect ThumbRect() const;
  QRect ChannelRect() const;
  void PaintTicks(QPainter& painter) const;
  void PaintChannel(QPainter& painter) const;
  void PaintThumb(QPainter& painter) const;

  bool hasSelection_ = false;
  int selectionStart_ = 0;
  int selectionEnd_ = 0;
  bool thumbVisible_ = true;
  bool numbersRiseUpward_ = false;
  bool dragging_ = false;
  int grabOffset_ = 0;
};

}  // namespace tavu
