// Draws a list's or table's items as usual, except that an item whose text colour would
// not read on its row's background is written in the view's own text colour (or black
// or white, whichever reads), with a small swatch of its colour beside it.
#pragma once

#include <QStyledItemDelegate>

namespace tavu {

class ReadableItemDelegate : public QStyledItemDelegate {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ReadableItemDelegate)

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The text colour, background and swatch the item is drawn with.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace tavu
