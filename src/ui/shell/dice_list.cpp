/*
 * Presents the shared dice-list model followed by an optional one-off row, and fills that shared
 * model from stored text. DiceLinesWithOneOff forwards the inner model's signals and appends one
 * extra row after the inner rows while the one-off text is non-empty. DiceList owns both models,
 * with the one-off view watching the string model.
 */
#include "ui/shell/dice_list.h"

#include <QFont>

#include "core/engine/dice_expression.h"

namespace tavu {

// The list changes only as a whole (filled from the store or the editor): each change
// resets this view of it.
DiceLinesWithOneOff::DiceLinesWithOneOff(QStringListModel* list) : list_(list) {
  connect(list_, &QAbstractItemModel::modelAboutToBeReset, this, &DiceLinesWithOneOff::beginResetModel);
  connect(list_, &QAbstractItemModel::modelReset, this, &DiceLinesWithOneOff::endResetModel);
  // Inserts and removals become resets too, so the one-off row, which always sits after the last
  // inner row, never needs a move of its own.
  connect(list_, &QAbstractItemModel::rowsAboutToBeInserted, this, &DiceLinesWithOneOff::beginResetModel);
  connect(list_, &QAbstractItemModel::rowsInserted, this, &DiceLinesWithOneOff::endResetModel);
  connect(list_, &QAbstractItemModel::rowsAboutToBeRemoved, this, &DiceLinesWithOneOff::beginResetModel);
  connect(list_, &QAbstractItemModel::rowsRemoved, this, &DiceLinesWithOneOff::endResetModel);
  connect(list_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
            emit dataChanged(index(topLeft.row()), index(bottomRight.row()));
          });
}

void DiceLinesWithOneOff::SetOneOffLine(const QString& line) {
  if (line == oneOff_) return;
  // The one-off row's index is the inner row count: with 3 inner lines it is row 3.
  const int row = list_->rowCount();
  if (oneOff_.isEmpty()) {
    beginInsertRows({}, row, row);
    oneOff_ = line;
    endInsertRows();
  } else if (line.isEmpty()) {
    beginRemoveRows({}, row, row);
    oneOff_.clear();
    endRemoveRows();
  } else {
    oneOff_ = line;
    emit dataChanged(index(row), index(row));
  }
}

QModelIndex DiceLinesWithOneOff::OneOffIndex() const {
  return oneOff_.isEmpty() ? QModelIndex() : index(list_->rowCount());
}

int DiceLinesWithOneOff::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return list_->rowCount() + (oneOff_.isEmpty() ? 0 : 1);
}

QVariant DiceLinesWithOneOff::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (index.row() < list_->rowCount()) return list_->data(list_->index(index.row()), role);
  // Any valid row past the inner list is the one-off line, shown in italics.
  if (role == Qt::DisplayRole) return oneOff_;
  if (role == Qt::FontRole) {
    QFont font;
    font.setItalic(true);
    return font;
  }
  return {};
}

// model_ is declared before damageModel_, so it is already constructed when its address is handed
// over.
DiceList::DiceList() : damageModel_(&model_) {}

void DiceList::Fill(const QString& text) {
  QStringList lines;
  for (const std::string& line : SplitDiceList(text.toStdString())) lines << QString::fromStdString(line);
  model_.setStringList(lines);
}

}  // namespace tavu
