#include "ui/widgets/readable_item_delegate.h"

#include "core/colour_contrast.h"
#include "ui/widgets/colour_qt.h"

namespace tavu {

void ReadableItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  const bool alternate = option->features.testFlag(QStyleOptionViewItem::Alternate);
  const QColor surface = option->backgroundBrush.style() != Qt::NoBrush
                             ? option->backgroundBrush.color()
                             : option->palette.color(alternate ? QPalette::AlternateBase : QPalette::Base);
  const ColourValue backdrop =
      ReadableBackdrop(FromQColor(option->palette.color(QPalette::Text)), FromQColor(surface));
  if (backdrop != FromQColor(surface)) option->backgroundBrush = ToQColor(backdrop);
}

}  // namespace tavu
