// The toolbar's pictures prerendered by the build: at every common device pixel ratio
// the toolbar's icons show the build's picture, and it is the very pixels the SVG gives
// at that size; other ratios are drawn from the SVG.
#include <QTest>

#include "core/tool_table.h"
#include "ui/widgets/prerendered_picture.h"
#include "ui/widgets/svg_icon.h"
#include "ui/widgets/svg_render.h"

using namespace tavu;

namespace {

QStringList ToolbarPictures() {
  QStringList pictures{QStringLiteral(":/icons/menu_horizontal.svg"),
                       QStringLiteral(":/icons/menu_vertical.svg")};
  for (const ToolInfo& info : kTools) pictures << QString::fromLatin1(info.icon);
  return pictures;
}

// The toolbar shows its pictures at 32 by 32 device-independent pixels.
constexpr QSize kShownSize(32, 32);

// The pixels alone, whatever ratio the pixmap is marked with.
QImage Pixels(const QPixmap& pixmap) {
  QImage image = pixmap.toImage();
  image.setDevicePixelRatio(1);
  return image;
}

}  // namespace

class TestToolbarPictures : public QObject {
  Q_OBJECT

 private slots:
  void prerenderedPicturesAreTheSvgPixels_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<qreal>("ratio");
    const QStringList ratios = QStringLiteral(TAVU_TEST_PRERENDERED_RATIOS).split(QLatin1Char(','));
    for (const QString& picture : ToolbarPictures())
      for (const QString& ratio : ratios)
        QTest::addRow("%s at %s", qPrintable(picture.section(QLatin1Char('/'), -1)), qPrintable(ratio))
            << picture << ratio.toDouble();
  }
  void prerenderedPicturesAreTheSvgPixels() {
    QFETCH(QString, picture);
    QFETCH(qreal, ratio);
    // As the toolbar's buttons ask for it.
    const QPixmap shown = SvgIcon(picture).pixmap(kShownSize, ratio);
    const QImage prerendered = PrerenderedPicture(picture, shown.size());
    QVERIFY(!prerendered.isNull());
    const QImage drawn = RenderSvg(picture, shown.size());
    QCOMPARE(prerendered, drawn);
    QCOMPARE(Pixels(shown), drawn);
  }

  // A ratio the build does not serve is drawn from the SVG.
  void otherRatiosComeFromTheSvg() {
    const QString picture = ToolbarPictures().constLast();
    const QPixmap shown = SvgIcon(picture).pixmap(kShownSize, 4.0 / 3.0);
    QVERIFY(!shown.isNull());
    QVERIFY(PrerenderedPicture(picture, shown.size()).isNull());
    QCOMPARE(Pixels(shown), RenderSvg(picture, shown.size()));
  }
};

QTEST_MAIN(TestToolbarPictures)
#include "test_toolbar_pictures.moc"
