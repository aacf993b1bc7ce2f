// One SVG picture drawn at a size in device pixels: the one rendering that the icons
// use at run time and that the build uses to prerender the toolbar's pictures, so that
// both give the same pixels.
#pragma once

#include <QImage>

class QString;

namespace tavu {

// The picture at `path` scaled to fill `pixels`, on a transparent background, as
// premultiplied ARGB.
QImage RenderSvg(const QString& path, const QSize& pixels);

}  // namespace tavu
