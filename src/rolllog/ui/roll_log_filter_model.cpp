/*
 * Shows only the roll log rows whose record matches a text filter. SetFilterText rebuilds the
 * filter from the new text and has every row tested again. LogRow maps a shown row back to the
 * log's own row.
 */
#include "rolllog/ui/roll_log_filter_model.h"

#include "rolllog/ui/roll_log_model.h"

namespace tavu {

RollLogFilterModel::RollLogFilterModel(RollLogModel* log, QObject* parent)
    : QSortFilterProxyModel(parent), log_(log) {
  setSourceModel(log);
}

void RollLogFilterModel::SetFilterText(const QString& text) {
  filter_ = RecordFilter(text.toStdString());
  invalidateRowsFilter();
}

int RollLogFilterModel::LogRow(int shownRow) const { return mapToSource(index(shownRow, 0)).row(); }

bool RollLogFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  // The log is a flat list, so a row under any parent is rejected.
  if (sourceParent.isValid()) return false;
  // An empty filter lets every row through.
  return filter_.Empty() || filter_.Matches(log_->Record(sourceRow));
}

}  // namespace tavu
