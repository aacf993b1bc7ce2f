/*
 * Converts between packed colour values (red in the lowest byte, green next, blue above) and
 * QColor, and colours widget text. For a label it finds the nearest ancestor that paints its own
 * background and asks ReadableBackdrop for a plate colour against it.
 */
#include "ui/widgets/colour_qt.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "core/colour_contrast.h"

namespace tavu {
namespace {

// What shows behind a widget that does not fill its own background.
QColor SurfaceBehind(const QWidget* widget) {
  const QWidget* behind = widget->parentWidget();
  // Climbs past parents that fill nothing and stops at the first that fills, or at the window,
  // whose colour is what shows through.
  while (behind != nullptr && !behind->isWindow() && !behind->autoFillBackground())
    behind = behind->parentWidget();
  // A widget with no parent takes its own window colour as the surface.
  if (behind == nullptr) return widget->palette().color(QPalette::Window);
  return behind->palette().color(behind->backgroundRole());
}

}  // namespace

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
  if (qobject_cast<QLabel*>(widget) != nullptr) {
    const ColourValue surface = FromQColor(SurfaceBehind(widget));
    const ColourValue backdrop = ReadableBackdrop(FromQColor(colour), surface);
    palette.setColor(QPalette::Window, ToQColor(backdrop));
    // The label fills only when the backdrop differs from the surface, so a colour that already
    // reads leaves the label transparent.
    widget->setAutoFillBackground(backdrop != surface);
  }
  widget->setPalette(palette);
}

}  // namespace tavu
