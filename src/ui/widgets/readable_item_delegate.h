// Draws a list's or table's items as usual, except that an item whose text colour would
// not read on its row's background stands on a black or white plate, as labels do.
#pragma once

#include <QStyledItemDelegate>

namespace tavu {

class ReadableItemDelegate : public QStyledItemDelegate {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ReadableItemDelegate)

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The text colour and background the item is drawn with.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace tavu
