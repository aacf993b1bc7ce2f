// The rows of the roll log that hold the filter text, for the log window's table.
// It follows the log only while the window is open, and follows it row by row: a new
// row at the bottom and the oldest dropping off the top cost the same whatever the
// log's length.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <deque>

#include "core/rolllog/roll_log_filter.h"

namespace tavu {

class RollLogModel;

class RollLogFilterModel : public QAbstractTableModel {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(RollLogFilterModel)

 public:
  explicit RollLogFilterModel(RollLogModel* log, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void SetFilterText(const QString& text);
  // Off: no rows and no work, as for a closed window. On: the matching rows again.
  void SetFollowing(bool following);
  // The log's own row of a shown row.
  int LogRow(int shownRow) const;

 private:
  void Rebuild();
  void LogRowsRemoved(const QModelIndex& parent, int first, int last);
  void LogRowsInserted(const QModelIndex& parent, int first, int last);

  RollLogModel* log_;
  RecordFilter filter_;
  bool following_ = false;
  // Matching rows by their number since the log began, so that rows dropping off the
  // top renumber nothing: the log's row is that number less `dropped_`.
  std::deque<std::uint64_t> rows_;
  std::uint64_t dropped_ = 0;
};

}  // namespace tavu
