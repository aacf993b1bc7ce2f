// The buttons' and labels' pictures prerendered by the build at the sizes the common
// device pixel ratios ask for, so that a first frame draws them without reading any SVG.
#pragma once

#include <QImage>

class QString;

namespace tavu {

// The resource that holds the picture at `svgPath` prerendered at `pixels`.
QString PrerenderedPicturePath(const QString& svgPath, const QSize& pixels);
// That picture, exactly as RenderSvg draws it; a null image when the build made none.
QImage PrerenderedPicture(const QString& svgPath, const QSize& pixels);
// The picture at `pixels`: the build's when it made one, else drawn from the SVG.
QImage PictureAt(const QString& svgPath, const QSize& pixels);

}  // namespace tavu
