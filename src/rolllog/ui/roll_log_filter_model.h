// The rows of the roll log that hold the filter text, for the log window's table.
#pragma once

#include <QSortFilterProxyModel>

#include "rolllog/roll_log_filter.h"

namespace tavu {

class RollLogModel;

class RollLogFilterModel : public QSortFilterProxyModel {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(RollLogFilterModel)

 public:
  explicit RollLogFilterModel(RollLogModel* log, QObject* parent = nullptr);

  void SetFilterText(const QString& text);
  // The log's own row of a shown row.
  int LogRow(int shownRow) const;

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  RollLogModel* log_;
  RecordFilter filter_;
};

}  // namespace tavu
