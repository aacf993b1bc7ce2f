// The main window's own caption strip: a filled bar with the title that the user
// drags to move the window.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace tavu {

class CaptionStrip : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(CaptionStrip)

 public:
  explicit CaptionStrip(QWidget* parent = nullptr);

  void SetFill(const QColor& colour);
  QColor Fill() const { return fill_; }
  // Black or white, whichever reads better on the fill the user chose.
  QColor TextColour() const;
  void SetTitle(const QString& title);
  QString Title() const { return title_; }
  // A small round mark at the strip's right end (a shared table's connection), in the
  // given colour; an invalid colour shows none.
  void SetMark(const QColor& colour, const QString& hint);
  QColor Mark() const { return mark_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  // The window's proposed top-left corner on the screen while the strip is dragged.
  void Dragged(const QPoint& topLeft);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QColor fill_;
  QString title_;
  QColor mark_;
  QPoint grabOffset_;
  bool dragging_ = false;
};

}  // namespace tavu
