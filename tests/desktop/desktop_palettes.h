// The system palettes of a light and a dark desktop, as a desktop theme would hand them
// to Qt; tests and the screenshot host run Tavu under either.
#pragma once

#include <QPalette>
#include <QString>

namespace test {

// A light desktop: Qt's own default palette of the Fusion style.
QPalette LightDesktopPalette();
// A dark desktop in the manner of Breeze Dark and Adwaita dark: dark window and base,
// light text, a blue highlight.
QPalette DarkDesktopPalette();
// "light" or "dark" (any other name gives the light one).
QPalette DesktopPalette(const QString& name);

}  // namespace test
