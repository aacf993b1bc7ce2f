#include "ui/widgets/colour_qt.h"

#include <QPalette>
#include <QWidget>

namespace tavu {

QColor ToQColor(ColourValue value) {
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

ColourValue FromQColor(const QColor& colour) {
  return static_cast<ColourValue>(colour.red()) | (static_cast<ColourValue>(colour.green()) << 8) |
         (static_cast<ColourValue>(colour.blue()) << 16);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

}  // namespace tavu
