#include "ui/widgets/svg_render.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tavu {

QImage RenderSvg(const QString& path, const QSize& pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QSvgRenderer renderer(path);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
  painter.end();
  return image;
}

}  // namespace tavu
