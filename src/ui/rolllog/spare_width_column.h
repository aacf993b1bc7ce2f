// One column of a table that takes whatever width the others leave in the view, and
// never less than its own width: the one the user gave it by dragging, or its first.
#pragma once

#include <QObject>

class QTableView;

namespace tavu {

class SpareWidthColumn : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(SpareWidthColumn)

 public:
  // Follows the view's width and its other columns from now on.
  SpareWidthColumn(QTableView* view, int column);

  // The width the column keeps at least; setting it fits the column again.
  int Floor() const { return floor_; }
  void SetFloor(int width);
  // Gives the column its floor or the spare width, whichever is more.
  void Fit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SectionResized(int column, int oldWidth, int newWidth);

  QTableView* view_;
  QObject* viewport_;
  int column_;
  int floor_;
  bool fitting_ = false;
};

}  // namespace tavu
