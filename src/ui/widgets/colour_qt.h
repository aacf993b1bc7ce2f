// Conversions between stored colour values and Qt colours, and text colouring.
#pragma once

#include <QColor>

#include "core/colour_settings.h"

class QWidget;

namespace tavu {

QColor ToQColor(ColourValue value);
ColourValue FromQColor(const QColor& colour);
void SetTextColour(QWidget* widget, const QColor& colour);

}  // namespace tavu
