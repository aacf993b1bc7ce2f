// The application style: the platform's own, except for two pictures that would load
// every image plugin to read one PNG: the tool bar's overflow button (never shown, as the
// toolbar sizes itself to its buttons) gets none, and a search field's clear button gets
// an SVG of Tavu's own.
#pragma once

#include <QProxyStyle>

namespace tavu {

class TavuStyle : public QProxyStyle {
  Q_OBJECT

 public:
  TavuStyle() = default;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace tavu
