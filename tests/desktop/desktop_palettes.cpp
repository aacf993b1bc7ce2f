/*
 * Builds the palettes the desktop tests run under. The light one is copied from the Fusion style,
 * the dark one is set colour by colour, and DesktopPalette picks between them by name.
 */
#include "desktop/desktop_palettes.h"

#include <QColor>
#include <QStyle>
#include <QStyleFactory>

namespace test {

QPalette LightDesktopPalette() {
  // The style is created only to read its palette. If Fusion is not available, a default QPalette
  // is used instead.
  QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
  const QPalette palette = fusion ? fusion->standardPalette() : QPalette();
  delete fusion;
  return palette;
}

QPalette DarkDesktopPalette() {
  const QColor window(0x2a, 0x2e, 0x32);
  const QColor base(0x1b, 0x1e, 0x20);
  const QColor text(0xfc, 0xfc, 0xfc);
  const QColor disabledText(0x6e, 0x71, 0x75);
  // Roles not set below, and the other colour groups, are derived from the window colour. Each
  // setColor without a group sets that role in every group.
  QPalette palette(window);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::BrightText, Qt::white);
  palette.setColor(QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, disabledText);
  palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
  palette.setColor(QPalette::HighlightedText, text);
  palette.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
  palette.setColor(QPalette::Light, QColor(0x40, 0x46, 0x4c));
  palette.setColor(QPalette::Midlight, QColor(0x36, 0x3b, 0x40));
  palette.setColor(QPalette::Mid, QColor(0x20, 0x23, 0x26));
  palette.setColor(QPalette::Dark, QColor(0x14, 0x16, 0x18));
  palette.setColor(QPalette::Shadow, QColor(0x0b, 0x0c, 0x0d));
  // This must come after the setColor calls above, since they set all groups and would overwrite
  // these disabled colours.
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, disabledText);
  return palette;
}

QPalette DesktopPalette(const QString& name) {
  // The match is exact and case-sensitive, so "Dark" or an empty name gives the light palette.
  return name == QStringLiteral("dark") ? DarkDesktopPalette() : LightDesktopPalette();
}

}  // namespace test
