/*
 * Replaces an item's text colour with a readable one when it would not read on its row's surface,
 * and shows the item's own colour instead as a small edged swatch. The swatch icon holds the same
 * pixmap for the normal and selected modes, so selection does not tint it.
 */
#include "ui/widgets/readable_item_delegate.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

#include "core/colour_contrast.h"
#include "ui/widgets/colour_qt.h"

namespace tavu {
namespace {

// A square of the colour, edged in the text colour so that a pale one still shows, kept
// as it is on a selected row too.
QIcon Swatch(const QColor& colour, const QColor& edge, int side, qreal ratio) {
  QPixmap pixmap(QSize(side, side) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(colour);
  QPainter painter(&pixmap);
  painter.setPen(edge);
  // Half-pixel offsets put the one-pixel edge on whole pixels just inside the square.
  painter.drawRect(QRectF(0.5, 0.5, side - 1.0, side - 1.0));
  painter.end();
  QIcon icon;
  icon.addPixmap(pixmap, QIcon::Normal);
  icon.addPixmap(pixmap, QIcon::Selected);
  return icon;
}

}  // namespace

void ReadableItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  const QColor plain = option->palette.color(QPalette::Text);  // the view's own, before the item's
  QStyledItemDelegate::initStyleOption(option, index);
  const bool alternate = option->features.testFlag(QStyleOptionViewItem::Alternate);
  // The surface is the item's own background brush when it sets one; otherwise it is the view's
  // base colour, or the alternate base on a striped row.
  const QColor surface = option->backgroundBrush.style() != Qt::NoBrush
                             ? option->backgroundBrush.color()
                             : option->palette.color(alternate ? QPalette::AlternateBase : QPalette::Base);
  const QColor colour = option->palette.color(QPalette::Text);
  // When the item's colour already reads, the option is left as the base class made it.
  if (ReadsOn(FromQColor(colour), FromQColor(surface))) return;
  const QColor readable = ToQColor(ReadableTextOn(FromQColor(plain), FromQColor(surface)));
  // Two thirds of a line's height, never below 6 pixels: a 15-pixel line gives a 10-pixel swatch.
  const int side = std::max(6, option->fontMetrics.height() * 2 / 3);
  const qreal ratio = option->widget != nullptr ? option->widget->devicePixelRatioF() : 1.0;
  option->icon = Swatch(colour, readable, side, ratio);
  option->decorationSize = QSize(side, side);
  option->decorationAlignment = Qt::AlignCenter;
  option->features |= QStyleOptionViewItem::HasDecoration;
  option->palette.setColor(QPalette::Text, readable);
}

}  // namespace tavu
