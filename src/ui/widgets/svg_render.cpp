#include "ui/widgets/svg_render.h"

#include <QImageReader>

namespace tavu {

// Qt's SVG image reader draws the picture with the SVG renderer into a transparent
// image of the asked size; reading through it loads the SVG library only when a
// picture is first drawn, not at start-up.
QImage RenderSvg(const QString& path, const QSize& pixels) {
  QImageReader reader(path, "svg");
  reader.setScaledSize(pixels);
  const QImage image = reader.read();
  if (image.isNull() || image.size() != pixels) return {};
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace tavu
