// Conversions between stored colour values and Qt colours, and result colouring.
#pragma once

#include <QColor>

#include "core/colour_settings.h"

class QWidget;

namespace tavu {

QColor ToQColor(ColourValue value);
ColourValue FromQColor(const QColor& colour);
// Sets the text colour of a label or other widget to the category's current colour.
void PaintResult(QWidget* widget, ResultCategory category);
void SetTextColour(QWidget* widget, const QColor& colour);

}  // namespace tavu
