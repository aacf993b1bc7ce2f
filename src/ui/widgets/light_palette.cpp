/*
 * Builds one fixed light palette from a table of role colours and gives it to a window.
 * LightWindowPalette starts from a palette derived from the button and window colours. It then
 * overwrites each listed role in every colour group, and last greys the three text roles in the
 * disabled group only. UseLightPalette applies the result.
 */
#include "ui/widgets/light_palette.h"

#include <QWidget>

namespace tavu {
namespace {

struct RoleColour {
  QPalette::ColorRole role;
  QRgb colour;
};

// A window white enough that the fixed green and teal marks still read on it.
constexpr QRgb kWindow = 0xfafafa;
constexpr QRgb kButton = 0xf0f0f0;
constexpr QRgb kDisabledText = 0x8c8c8c;

constexpr RoleColour kColours[] = {
    {QPalette::Window, kWindow},
    {QPalette::WindowText, 0x000000},
    {QPalette::Base, 0xffffff},
    {QPalette::AlternateBase, 0xf4f4f4},
    {QPalette::Text, 0x000000},
    {QPalette::Button, kButton},
    {QPalette::ButtonText, 0x000000},
    {QPalette::BrightText, 0xffffff},
    {QPalette::Light, 0xffffff},
    {QPalette::Midlight, 0xe3e3e3},
    {QPalette::Mid, 0xa0a0a0},
    {QPalette::Dark, 0xa0a0a0},
    {QPalette::Shadow, 0x696969},
    {QPalette::Highlight, 0x0067c0},
    {QPalette::HighlightedText, 0xffffff},
    {QPalette::Link, 0x0000ee},
    {QPalette::LinkVisited, 0x551a8b},
    {QPalette::ToolTipBase, 0xffffdc},
    {QPalette::ToolTipText, 0x000000},
    {QPalette::PlaceholderText, 0x6d6d6d},
};
}  // namespace

QPalette LightWindowPalette() {
  // The two-colour constructor derives the shading roles from the button colour; the table then
  // overwrites those it lists.
  QPalette palette{QColor(kButton), QColor(kWindow)};
  for (const RoleColour& entry : kColours) palette.setColor(entry.role, QColor(entry.colour));
  // This runs after the table because setColor without a group sets all groups; done the other way
  // round, disabled text would be black again.
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, QColor(kDisabledText));
  return palette;
}

void UseLightPalette(QWidget* window) { window->setPalette(LightWindowPalette()); }

}  // namespace tavu
