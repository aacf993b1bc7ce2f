// The light look of the windows whose texts keep fixed or user-chosen colours (navy
// fields, black verdicts, coloured results): the same on a light or a dark desktop, so
// those colours always stand on a light surface.
#pragma once

#include <QPalette>

class QWidget;

namespace tavu {

QPalette LightWindowPalette();
// Gives the window that palette before its controls are made; they inherit it, and a
// later change of the desktop's palette leaves it be.
void UseLightPalette(QWidget* window);

}  // namespace tavu
