#include "ui/rolllog/spare_width_column.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace tavu {

SpareWidthColumn::SpareWidthColumn(QTableView* view, int column)
    : QObject(view),
      view_(view),
      viewport_(view->viewport()),
      column_(column),
      floor_(view->columnWidth(column)) {
  view_->horizontalHeader()->setStretchLastSection(false);
  viewport_->installEventFilter(this);
  connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this, &SpareWidthColumn::SectionResized);
  Fit();
}

void SpareWidthColumn::SetFloor(int width) {
  floor_ = width;
  Fit();
}

void SpareWidthColumn::Fit() {
  const QHeaderView* header = view_->horizontalHeader();
  int others = 0;
  for (int column = 0; column < header->count(); ++column) {
    if (column != column_ && !header->isSectionHidden(column)) others += header->sectionSize(column);
  }
  fitting_ = true;
  view_->setColumnWidth(column_, std::max(floor_, view_->viewport()->width() - others));
  fitting_ = false;
}

// The viewport is compared by its address kept at the start: while the view is being
// taken down, its viewport still has events, and the view is no longer a view.
bool SpareWidthColumn::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport_ && event->type() == QEvent::Resize) Fit();
  return QObject::eventFilter(watched, event);
}

// A drag of the column itself sets its floor; one of another column changes the spare.
void SpareWidthColumn::SectionResized(int column, int /*oldWidth*/, int newWidth) {
  if (fitting_) return;
  if (column == column_) floor_ = newWidth;
  Fit();
}

}  // namespace tavu
