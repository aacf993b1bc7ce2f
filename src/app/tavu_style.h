// The application style: the platform's own, except that the tool bar's overflow button
// (never shown, as the toolbar sizes itself to its buttons) gets no picture, which spares
// loading every image plugin at start-up.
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
