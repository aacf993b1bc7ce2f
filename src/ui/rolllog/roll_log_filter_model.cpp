/*
 * Shows only the log rows that match the current filter, mapping each shown row to a log row
 * through a deque of row numbers counted since the log began. While following, it keeps up with
 * the log step by step: rows added at the bottom are matched and appended, and rows dropped from
 * the top are trimmed from the front. Any other insertion or removal, a new filter or a log reset
 * rebuilds the whole list. With following off, the list is empty and the log is never scanned.
 */
#include "ui/rolllog/roll_log_filter_model.h"

#include "ui/rolllog/roll_log_model.h"

namespace tavu {

RollLogFilterModel::RollLogFilterModel(RollLogModel* log, QObject* parent)
    : QAbstractTableModel(parent), log_(log) {
  connect(log_, &QAbstractItemModel::rowsRemoved, this, &RollLogFilterModel::LogRowsRemoved);
  connect(log_, &QAbstractItemModel::rowsInserted, this, &RollLogFilterModel::LogRowsInserted);
  connect(log_, &QAbstractItemModel::modelReset, this, &RollLogFilterModel::Rebuild);
}

int RollLogFilterModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RollLogFilterModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : log_->columnCount();
}

QVariant RollLogFilterModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  return log_->data(log_->index(LogRow(index.row()), index.column()), role);
}

QVariant RollLogFilterModel::headerData(int section, Qt::Orientation orientation, int role) const {
  return log_->headerData(section, orientation, role);
}

int RollLogFilterModel::LogRow(int shownRow) const {
  // The stored number less the rows dropped so far is the current log row: with rows_ holding 5
  // and 9 and dropped_ at 3, shown rows 0 and 1 are log rows 2 and 6.
  return static_cast<int>(rows_[static_cast<std::size_t>(shownRow)] - dropped_);
}

void RollLogFilterModel::SetFilterText(const QString& text) {
  filter_ = RecordFilter(text.toStdString());
  Rebuild();
}

void RollLogFilterModel::SetFollowing(bool following) {
  if (following == following_) return;
  following_ = following;
  Rebuild();
}

void RollLogFilterModel::Rebuild() {
  beginResetModel();
  rows_.clear();
  // After a full scan the numbers are counted from the log's present top again, so the count of
  // dropped rows starts over at zero.
  dropped_ = 0;
  if (following_) {
    const int count = log_->rowCount();
    for (int row = 0; row < count; ++row)
      if (filter_.Matches(log_->Record(row))) rows_.push_back(static_cast<std::uint64_t>(row));
  }
  endResetModel();
}

void RollLogFilterModel::LogRowsRemoved(const QModelIndex& parent, int first, int last) {
  if (!following_ || parent.isValid()) return;
  // A removal anywhere but the top would shift the rows below it, which a plain offset cannot
  // follow, so everything is matched again.
  if (first != 0) {
    Rebuild();  // the log only ever loses rows at the top
    return;
  }
  dropped_ += static_cast<std::uint64_t>(last - first + 1);
  std::size_t gone = 0;
  while (gone < rows_.size() && rows_[gone] < dropped_) ++gone;
  if (gone == 0) return;
  beginRemoveRows({}, 0, static_cast<int>(gone) - 1);
  rows_.erase(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(gone));
  endRemoveRows();
}

void RollLogFilterModel::LogRowsInserted(const QModelIndex& parent, int first, int last) {
  if (!following_ || parent.isValid()) return;
  // Rows inserted above the bottom would renumber those after them, so the list is rebuilt
  // instead.
  if (last != log_->rowCount() - 1) {
    Rebuild();  // the log only ever gains rows at the bottom
    return;
  }
  std::deque<std::uint64_t> added;
  for (int row = first; row <= last; ++row)
    if (filter_.Matches(log_->Record(row))) added.push_back(dropped_ + static_cast<std::uint64_t>(row));
  if (added.empty()) return;
  // New matches go after every shown row, which keeps rows_ ascending.
  const int start = rowCount();
  beginInsertRows({}, start, start + static_cast<int>(added.size()) - 1);
  rows_.insert(rows_.end(), added.begin(), added.end());
  endInsertRows();
}

}  // namespace tavu
