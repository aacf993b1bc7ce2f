/*
 * Presents the RollLog as a table whose columns follow kRecordFields, building each role's value
 * (text, tool tip, verdict colour, font, alignment) from the record of the asked row. AddRecord,
 * ClearLog and ReplaceLog change the log only between Qt's begin and end calls. Views and
 * listeners such as the filter model and the store therefore see rows added at the bottom, rows
 * removed, or a reset. A reset emits neither rowsInserted nor rowsRemoved, so listeners that watch
 * only those do not see it.
 */
#include "ui/rolllog/roll_log_model.h"

#include <QFont>
#include <utility>

#include "ui/widgets/plain_text.h"

namespace tavu {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Indexes kRecordFields without a check: callers keep the column within 0 to kRecordFieldCount -
// 1, as data and headerData check before calling.
RecordField FieldOfColumn(int column) { return kRecordFields[static_cast<std::size_t>(column)]; }

// Rows come from the log's file and from peers: their texts are shown as plain text.
QVariant DisplayText(const RollRecord& record, RecordField field) {
  if (field == RecordField::Time) return ToQString(ClockTime(record.when));
  return NeutralisedText(ToQString(CellText(FieldText(record, field))));
}

// Short columns of like texts are centred, titles over them too.
Qt::Alignment AlignmentOf(RecordField field) {
  if (field == RecordField::Time || field == RecordField::Roll) return Qt::AlignCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// The full text where the cell may cut it short: the date of a time, long results.
QVariant ToolTipText(const RollRecord& record, RecordField field) {
  // Tool and Roll cells give no tool tip, and neither does any field whose text is empty.
  if (field == RecordField::Tool || field == RecordField::Roll) return {};
  const std::string& text = FieldText(record, field);
  if (text.empty()) return {};
  return PlainToolTip(ToQString(text));
}

}  // namespace

RollLogModel::RollLogModel(ColourLookup colourOf, QStringList columnTitles, QObject* parent)
    : QAbstractTableModel(parent), colourOf_(std::move(colourOf)), columnTitles_(std::move(columnTitles)) {}

int RollLogModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(log_.Size());
}

int RollLogModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kRecordFieldCount;
}

QVariant RollLogModel::data(const QModelIndex& index, int role) const {
  // An invalid index, a row past the log or a column past the fields gives no value for any role.
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= kRecordFieldCount) return {};
  const RollRecord& record = Record(index.row());
  const RecordField field = FieldOfColumn(index.column());
  switch (role) {
    case Qt::DisplayRole:
      return DisplayText(record, field);
    case Qt::ToolTipRole:
      return ToolTipText(record, field);
    case Qt::ForegroundRole:
      // Only the verdict column is coloured, and only when a lookup was given. The colour is asked
      // for on each draw, so a changed category colour shows at the next repaint.
      if (field == RecordField::Verdict && colourOf_) return colourOf_(record.category);
      return {};
    case Qt::FontRole:
      if (field == RecordField::Verdict || field == RecordField::Who) {
        // Bold verdicts; the names of peers at a shared table in italics, marking their rows.
        QFont font;
        font.setBold(field == RecordField::Verdict);
        font.setItalic(field == RecordField::Who);
        return font;
      }
      return {};
    case Qt::TextAlignmentRole:
      // Every cell, not only the short columns, reports its alignment; AlignmentOf picks centred
      // or left.
      return QVariant::fromValue(AlignmentOf(field));
    default:
      return {};
  }
}

QVariant RollLogModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kRecordFieldCount) return {};
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(FieldOfColumn(section)));
  if (role != Qt::DisplayRole) return {};
  // A title list shorter than the columns leaves the later headers blank instead of reading past
  // the list.
  return section < columnTitles_.size() ? QVariant(columnTitles_[section]) : QVariant();
}

void RollLogModel::AddRecord(RollRecord record) {
  // The drop comes before the insert, so the log never holds more than it can. The removal is
  // signalled on its own: a drop below row 0 makes the filter model rebuild, while a top drop only
  // trims it.
  if (log_.Full()) {
    const std::size_t drop = log_.RowToDrop();
    beginRemoveRows({}, static_cast<int>(drop), static_cast<int>(drop));
    log_.DropRow(drop);
    endRemoveRows();
  }
  // Counted after any drop, so the new row is exactly one past the last.
  const int row = rowCount();
  beginInsertRows({}, row, row);
  log_.Append(std::move(record));
  endInsertRows();
}

void RollLogModel::ClearLog() {
  // An empty log signals nothing, so clearing twice never marks the store as changed and no empty
  // removal range is sent.
  if (log_.Empty()) return;
  beginRemoveRows({}, 0, rowCount() - 1);
  log_.Clear();
  endRemoveRows();
}

void RollLogModel::ReplaceLog(std::vector<RollRecord> records) {
  // A reset signals no added or removed rows, so the store does not count stored rows as a change;
  // the filter model rebuilds on the reset.
  beginResetModel();
  log_.Assign(std::move(records));
  endResetModel();
}

}  // namespace tavu
