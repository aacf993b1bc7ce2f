/*
 * Returns no icon for either toolbar extension button and a bundled SVG for the clear button;
 * every other icon comes from the wrapped style.
 */
#include "app/tavu_style.h"

#include "ui/widgets/svg_icon.h"

namespace tavu {

QIcon TavuStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) return {};
  if (icon == SP_LineEditClearButton) return SvgIcon(QStringLiteral(":/icons/clear_text.svg"));
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace tavu
