// The pictures prerendered by the build: at every common device pixel ratio, every
// picture of the toolbar's and the tool windows' buttons and of the contest window's
// crowns is the build's, and it is the very pixels the SVG gives at that size; other
// ratios are drawn from the SVG.
#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QToolBar>

#include "support/test_environment.h"
#include "ui/shell/main_form.h"
#include "ui/widgets/picture_button.h"
#include "ui/widgets/prerendered_picture.h"
#include "ui/widgets/svg_icon.h"
#include "ui/widgets/svg_render.h"

using namespace tavu;

namespace {

// The size a button shows its picture at: a tool bar's buttons take the bar's.
QSize ShownSize(const QAbstractButton* button) {
  const auto* bar = qobject_cast<const QToolBar*>(button->parentWidget());
  return bar != nullptr ? bar->iconSize() : button->iconSize();
}

// The pixels alone, whatever ratio the pixmap is marked with.
QImage Pixels(const QPixmap& pixmap) {
  QImage image = pixmap.toImage();
  image.setDevicePixelRatio(1);
  return image;
}

}  // namespace

class TestPrerenderedPictures : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    app_ = std::make_unique<test::StartedApp>();
    windows_ << app_->windows->Main();
    for (const ToolInfo& info : kTools) windows_ << app_->windows->Window(info.tool);
  }
  void cleanupTestCase() { app_.reset(); }

  // Every button picture of the toolbar and the tool windows, at every ratio served.
  void buttonPicturesArePrerendered_data() {
    QTest::addColumn<QAbstractButton*>("button");
    QTest::addColumn<qreal>("ratio");
    const QStringList ratios = QStringLiteral(TAVU_TEST_PRERENDERED_RATIOS).split(QLatin1Char(','));
    int pictures = 0;
    for (QWidget* window : windows_) {
      for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Our pictures: Qt's own (the tool bar's overflow button) are not ours to draw.
        if (!button->icon().name().startsWith(QLatin1String(":/icons/"))) continue;
        ++pictures;
        for (const QString& ratio : ratios)
          QTest::addRow("%s %s at %s", qPrintable(window->objectName()), qPrintable(button->objectName()),
                        qPrintable(ratio))
              << button << ratio.toDouble();
      }
    }
    QVERIFY(pictures >= 20);
  }
  void buttonPicturesArePrerendered() {
    QFETCH(QAbstractButton*, button);
    QFETCH(qreal, ratio);
    const QString picture = button->icon().name();
    // As the button's style asks for it.
    const QPixmap shown = button->icon().pixmap(ShownSize(button), ratio);
    const QImage prerendered = PrerenderedPicture(picture, shown.size());
    QVERIFY2(!prerendered.isNull(), qPrintable(PrerenderedPicturePath(picture, shown.size())));
    const QImage drawn = RenderSvg(picture, shown.size());
    QCOMPARE(prerendered, drawn);
    QCOMPARE(Pixels(shown), drawn);
  }

  // The contest window's crowns, at the size their labels draw them with.
  void labelPicturesArePrerendered() {
    const QString picture = QStringLiteral(":/icons/crown.svg");
    const auto* crown =
        app_->windows->Window(Tool::Contest)->findChild<QLabel*>(QStringLiteral("WinnerImage1"));
    QVERIFY(crown != nullptr);
    for (const QString& ratio : QStringLiteral(TAVU_TEST_PRERENDERED_RATIOS).split(QLatin1Char(','))) {
      const QSize pixels = LabelPicturePixels(crown->size(), ratio.toDouble());
      const QImage prerendered = PrerenderedPicture(picture, pixels);
      QVERIFY2(!prerendered.isNull(), qPrintable(PrerenderedPicturePath(picture, pixels)));
      QCOMPARE(prerendered, RenderSvg(picture, pixels));
    }
  }

  // A ratio the build does not serve is drawn from the SVG.
  void otherRatiosComeFromTheSvg() {
    const QString picture = QStringLiteral(":/icons/tool_check.svg");
    const QPixmap shown = SvgIcon(picture).pixmap(QSize(32, 32), 4.0 / 3.0);
    QVERIFY(!shown.isNull());
    QVERIFY(PrerenderedPicture(picture, shown.size()).isNull());
    QCOMPARE(Pixels(shown), RenderSvg(picture, shown.size()));
  }

 private:
  std::unique_ptr<test::StartedApp> app_;
  QList<QWidget*> windows_;
};

QTEST_MAIN(TestPrerenderedPictures)
#include "test_prerendered_pictures.moc"
