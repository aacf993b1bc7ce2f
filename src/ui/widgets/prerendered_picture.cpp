#include "ui/widgets/prerendered_picture.h"

#include <QResource>
#include <QString>
#include <cstring>

#include "ui/widgets/svg_render.h"

namespace tavu {

// ":/icons/tool_roll.svg" at 40 x 40 is ":/prerendered/tool_roll-40x40.argb": raw
// premultiplied ARGB, row after row, which loads without an image reader and holds the
// very values drawn (a PNG keeps unpremultiplied colour, which does not always come back
// to the same premultiplied pixel).
QString PrerenderedPicturePath(const QString& svgPath, const QSize& pixels) {
  QString name = svgPath.section(QLatin1Char('/'), -1);
  if (name.endsWith(QLatin1String(".svg"))) name.chop(4);
  return QStringLiteral(":/prerendered/%1-%2x%3.argb").arg(name).arg(pixels.width()).arg(pixels.height());
}

QImage PrerenderedPicture(const QString& svgPath, const QSize& pixels) {
  const QResource resource(PrerenderedPicturePath(svgPath, pixels));
  if (!resource.isValid() || pixels.isEmpty()) return {};
  const QByteArray bytes = resource.uncompressedData();
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  if (bytes.size() != image.sizeInBytes()) return {};
  std::memcpy(image.bits(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return image;
}

QImage PictureAt(const QString& svgPath, const QSize& pixels) {
  const QImage prerendered = PrerenderedPicture(svgPath, pixels);
  return prerendered.isNull() ? RenderSvg(svgPath, pixels) : prerendered;
}

}  // namespace tavu
