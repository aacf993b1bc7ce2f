/*
 * Wraps an SVG path in a QIcon whose engine draws the picture, through PictureAt, at the exact
 * device-pixel size asked for. Both paint and pixmap go through scaledPixmap, which keeps each
 * result in Qt's shared pixmap cache under a key of path, pixel size and mode, so each combination
 * is built once. The current style supplies the Disabled and Selected looks.
 */
#include "ui/widgets/svg_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

#include "ui/widgets/prerendered_picture.h"

namespace tavu {
namespace {

class SvgIconEngine : public QIconEngine {
 public:
  explicit SvgIconEngine(const QString& path) : path_(path) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // A painter with no device is drawn at ratio 1.
    const qreal scale = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  // The state is ignored, so On and Off share one pixmap. For example, 16x16 at ratio 2 makes a
  // 32x32 pixmap keyed ":32x32:"; giving it ratio 2 lets it paint at 16x16 logical size.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    const QSize pixels = (QSizeF(size) * scale).toSize();
    // An empty size gives a null pixmap, which is never cached.
    if (pixels.isEmpty()) return {};
    const QString key = QStringLiteral("tavu-svg:%1:%2x%3:%4")
                            .arg(path_)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(static_cast<int>(mode));
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    pixmap = QPixmap::fromImage(PictureAt(path_, pixels));
    if (mode == QIcon::Disabled || mode == QIcon::Selected) {
      QStyleOption option;
      option.palette = QApplication::palette();
      pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }
    pixmap.setDevicePixelRatio(scale);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
  }

  // The picture can be drawn at any size, so the asked size is always the actual size.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QIconEngine* clone() const override { return new SvgIconEngine(path_); }
  QString key() const override { return QStringLiteral("tavu-svg"); }
  QString iconName() override { return path_; }

 private:
  QString path_;
};

}  // namespace

QIcon SvgIcon(const QString& path) { return QIcon(new SvgIconEngine(path)); }

}  // namespace tavu
