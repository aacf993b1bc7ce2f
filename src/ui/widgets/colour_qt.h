// Conversions between stored colour values and Qt colours, and text colouring.
#pragma once

#include <QColor>

#include "core/colour_settings.h"

class QWidget;

namespace tavu {

QColor ToQColor(ColourValue value);
ColourValue FromQColor(const QColor& colour);
// Colours the widget's text. A label whose colour would not read on the surface behind
// it (a user's lime on a light window, say) stands on a black or white plate of its own.
void SetTextColour(QWidget* widget, const QColor& colour);

}  // namespace tavu
