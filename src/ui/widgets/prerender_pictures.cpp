// Build-time tool: draws SVG pictures with RenderSvg at the given sizes into raw
// premultiplied ARGB files, named as PrerenderedPicturePath names their resources.
// Usage: tavu_prerender <output folder> <size>... -- <svg>...
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ui/widgets/prerendered_picture.h"
#include "ui/widgets/svg_render.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <output folder> <size>... -- <svg>...\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  std::vector<int> sizes;
  int i = 2;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) sizes.push_back(std::atoi(argv[i]));
  QDir().mkpath(folder);
  for (++i; i < argc; ++i) {
    const QString svg = QString::fromLocal8Bit(argv[i]);
    for (const int side : sizes) {
      const QSize pixels(side, side);
      const QImage image = tavu::RenderSvg(svg, pixels);
      const QString name = tavu::PrerenderedPicturePath(svg, pixels).section(QLatin1Char('/'), -1);
      QFile file(folder + QLatin1Char('/') + name);
      const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()),
                             static_cast<qsizetype>(image.sizeInBytes()));
      if (image.isNull() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "%s: cannot draw %s at %d pixels\n", argv[0], argv[i], side);
        return 1;
      }
    }
  }
  return 0;
}
