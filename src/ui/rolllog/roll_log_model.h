// The roll log as a table for views: one row per result, oldest at the top, the
// verdict drawn in its result colour.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/rolllog/roll_log.h"
#include "ui/shell/roll_log_link.h"

namespace tavu {

class RollLogModel : public QAbstractTableModel, public RollLogRows {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(RollLogModel)

 public:
  // The colour of a result category at the moment a row is drawn.
  using ColourLookup = std::function<QColor(ResultCategory)>;
  // Columns follow RecordField; the verdict column is coloured.
  static constexpr int kVerdictColumn = ColumnOf(RecordField::Verdict);

  RollLogModel(ColourLookup colourOf, QStringList columnTitles, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  const RollLog& Log() const { return log_; }
  const RollRecord& Record(int row) const { return log_.At(static_cast<std::size_t>(row)); }

  // Adds a row at the bottom; a full log first loses its oldest row of another's at a
  // shared table, else its top row.
  void AddRecord(RollRecord record) override;
  // Empties the log (rows removed, so a store notices).
  void ClearLog();
  // Puts the rows read from the stored file in place (a reset: nothing new to store).
  void ReplaceLog(std::vector<RollRecord> records);

 private:
  ColourLookup colourOf_;
  QStringList columnTitles_;
  RollLog log_;
};

}  // namespace tavu
