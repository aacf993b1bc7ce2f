// Build-time tool: draws SVG pictures with RenderSvg into raw premultiplied ARGB files,
// named as PrerenderedPicturePath names their resources.
// Usage: tavu_prerender <output folder> (<svg> <width>x<height>)...
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

#include "ui/widgets/prerendered_picture.h"
#include "ui/widgets/svg_render.h"

namespace {

// Writes the image's raw bytes into the folder under the last part of the name
// PrerenderedPicturePath gives, so the file is named as the resource it becomes.
bool Prerender(const QString& folder, const QString& svg, const QSize& pixels) {
  const QImage image = tavu::RenderSvg(svg, pixels);
  const QString name = tavu::PrerenderedPicturePath(svg, pixels).section(QLatin1Char('/'), -1);
  QFile file(folder + QLatin1Char('/') + name);
  const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()),
                         static_cast<qsizetype>(image.sizeInBytes()));
  // A null image, a file that cannot be opened or a short write each make this false.
  return !image.isNull() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  // There must be at least one svg and size pair, and an even count so that every svg has a size.
  // For example, argc 4 is the program, the folder and one pair.
  if (argc < 4 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: %s <output folder> (<svg> <width>x<height>)...\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  // Stops at the first picture that fails, with exit code 1; wrong usage gives 2.
  for (int i = 2; i + 1 < argc; i += 2) {
    const QStringList sides = QString::fromLatin1(argv[i + 1]).split(QLatin1Char('x'));
    // A size text that does not split on 'x' into exactly two parts gives an empty size. A zero or
    // non-number side does too, and the empty size is refused.
    const QSize pixels = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
    if (pixels.isEmpty() || !Prerender(folder, QString::fromLocal8Bit(argv[i]), pixels)) {
      std::fprintf(stderr, "%s: cannot draw %s at %s pixels\n", argv[0], argv[i], argv[i + 1]);
      return 1;
    }
  }
  return 0;
}
