// The About window: what its lines say, the die animation's life with the window, and
// the die drawn sharp at the screen's scale on the window's own background.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <memory>

#include "core/text_ids.h"
#include "support/modal_answer.h"
#include "support/test_environment.h"
#include "ui/accessory/about_form.h"
#include "ui/shell/session.h"
#include "ui/widgets/frame_animation.h"

using namespace tavu;
using tavu::test::AnswerModal;

namespace {

// Looks the label up by objectName on each call, so the names listed in the tests must match those
// set on the form.
QString LabelText(TAboutForm* form, const char* name) {
  return form->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

FrameAnimation* Die(TAboutForm* form) {
  return form->findChild<FrameAnimation*>(QStringLiteral("DieAnimate"));
}

}  // namespace

// Each slot hands AnswerModal a callback that gets the shown window, copies what it needs into
// captured locals and closes the window. The checks run after ShowAbout returns, because a
// QCOMPARE inside a lambda would only return from the lambda.
class TestAboutForm : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void show_fillsEveryLine();
  void libraryWithoutVersion_showsEmptyVersionAndUnknown();
  void closing_stopsAnimationAndFreesWindow_data();
  void closing_stopsAnimationAndFreesWindow();
  void reopening_restartsFromFirstFrame();
  void die_isSharpAtAnyScaleOnTheWindowsBackground_data();
  void die_isSharpAtAnyScaleOnTheWindowsBackground();

 private:
  // Members are built in declaration order and destroyed in reverse, so config_ exists before
  // session_ is made and outlives it.
  test::TemporaryConfig config_;
  std::unique_ptr<Session> session_;
};

void TestAboutForm::initTestCase() { session_ = test::MakeSession(); }

void TestAboutForm::show_fillsEveryLine() {
  QMap<QString, QString> shown;
  AnswerModal<TAboutForm>([&shown](TAboutForm* form) {
    shown[QStringLiteral("caption")] = form->windowTitle();
    for (const char* name : {"AppNameLabel", "VersionLabel", "DescriptionLabel", "CommentsLabel",
                             "CopyrightLabel", "TrademarksLabel", "OSLabel", "PhysicalMemoryLabel"}) {
      shown[QString::fromLatin1(name)] = LabelText(form, name);
    }
    shown[QStringLiteral("hint")] = Die(form)->toolTip();
    form->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
  });
  ShowAbout(*session_);

  // Expected values from the build's settings (the library is built with the program's
  // version, in U.K. English) and from Qt's own view of the system.
  const QString version = QStringLiteral(TAVU_TEST_FILE_VERSION);
  QCOMPARE(shown["caption"], test::BuiltText(text::kAboutCaption) + QStringLiteral(" - Tavu"));
  QCOMPARE(shown["AppNameLabel"], QStringLiteral("Tavu"));
  // Both %1 markers take the same string from arg, so the program's version and the library's must
  // read alike.
  QCOMPARE(shown["VersionLabel"], QStringLiteral("Version %1 (DLL %1 for U.K. English)").arg(version));
  QCOMPARE(shown["DescriptionLabel"], QStringLiteral(TAVU_TEST_FILE_DESCRIPTION));
  QCOMPARE(shown["CommentsLabel"], QStringLiteral(TAVU_TEST_COMMENTS));
  QCOMPARE(shown["CopyrightLabel"], QStringLiteral(TAVU_TEST_LEGAL_COPYRIGHT));
  QCOMPARE(shown["TrademarksLabel"], QStringLiteral(TAVU_TEST_LEGAL_TRADEMARKS));
  const QString kernel = QSysInfo::kernelType();
  const QStringList release = QSysInfo::kernelVersion().split(QLatin1Char('.'));
  QVERIFY2(shown["OSLabel"].startsWith(kernel + QLatin1Char(' '), Qt::CaseInsensitive),
           qPrintable(shown["OSLabel"]));
  // The first two dot-separated parts of the kernel version must appear, with the second cut at
  // any '-': "6.8-rc2" looks for "6.8". With no dot, the check is skipped.
  QVERIFY2(release.size() < 2 || shown["OSLabel"].contains(release[0] + QLatin1Char('.') +
                                                           release[1].section(QLatin1Char('-'), 0, 0)),
           qPrintable(shown["OSLabel"]));
  // Only the prefix and the " KB" ending are checked, since the number between them differs by
  // machine.
  QVERIFY(shown["PhysicalMemoryLabel"].startsWith(
      QStringLiteral("Memory available to ") + kernel + QStringLiteral(": "), Qt::CaseInsensitive));
  QVERIFY(shown["PhysicalMemoryLabel"].endsWith(QStringLiteral(" KB")));
  QVERIFY(!shown["hint"].isEmpty());
}

void TestAboutForm::libraryWithoutVersion_showsEmptyVersionAndUnknown() {
  const Session withoutLibrary(nullptr, 0);
  QString version;
  AnswerModal<TAboutForm>([&version](TAboutForm* form) {
    version = LabelText(form, "VersionLabel");
    form->close();
  });
  ShowAbout(withoutLibrary);
  // With nothing for the version, "DLL" and "for" are left with two spaces between them, and the
  // language reads Unknown.
  QVERIFY2(version.endsWith(QStringLiteral(" (DLL  for Unknown)")), qPrintable(version));
}

void TestAboutForm::closing_stopsAnimationAndFreesWindow_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("button") << "button";
  QTest::newRow("enter") << "enter";
  QTest::newRow("escape") << "escape";
  QTest::newRow("close box") << "close";
}

void TestAboutForm::closing_stopsAnimationAndFreesWindow() {
  QFETCH(QString, how);
  QPointer<TAboutForm> opened;
  bool playedWhileOpen = false;
  // This starts true, as playedWhileOpen starts false, so a callback that never runs makes the
  // test fail rather than pass on defaults.
  bool playingAfterClose = true;
  int frames = 0;
  AnswerModal<TAboutForm>([&, how](TAboutForm* form) {
    opened = form;
    // qWaitFor keeps processing events for up to 5000 ms so the animation can advance. Getting
    // past frame 1 shows the die is playing, not resting on its first frame.
    playedWhileOpen = QTest::qWaitFor([form] { return Die(form)->CurrentFrame() > 1; }, 5000);
    frames = Die(form)->FrameCount();
    if (how == QLatin1String("button"))
      form->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    else if (how == QLatin1String("enter"))
      QTest::keyClick(form, Qt::Key_Return);
    else if (how == QLatin1String("escape"))
      QTest::keyClick(form, Qt::Key_Escape);
    else
      form->close();
    playingAfterClose = Die(form)->IsPlaying();
  });
  ShowAbout(*session_);
  QVERIFY(playedWhileOpen);
  QCOMPARE(frames, 51);
  QVERIFY(!playingAfterClose);
  // A QPointer clears itself when its QObject is destroyed, so null means the window was deleted,
  // not just hidden, by the time ShowAbout returned.
  QVERIFY(opened.isNull());
}

void TestAboutForm::reopening_restartsFromFirstFrame() {
  bool advanced = false;
  AnswerModal<TAboutForm>([&advanced](TAboutForm* form) {
    // The first opening lets the die get past frame 3, so any frame carried over would show in the
    // second opening, which reads the frame at once.
    advanced = QTest::qWaitFor([form] { return Die(form)->CurrentFrame() > 3; }, 5000);
    form->close();
  });
  ShowAbout(*session_);
  QVERIFY(advanced);
  int firstFrame = -1;
  bool playing = false;
  AnswerModal<TAboutForm>([&firstFrame, &playing](TAboutForm* form) {
    firstFrame = Die(form)->CurrentFrame();
    playing = Die(form)->IsPlaying();
    form->close();
  });
  ShowAbout(*session_);
  QCOMPARE(firstFrame, 0);
  QVERIFY(playing);
}

void TestAboutForm::die_isSharpAtAnyScaleOnTheWindowsBackground_data() {
  QTest::addColumn<int>("scale");
  QTest::newRow("scale 1") << 1;
  QTest::newRow("scale 2") << 2;
  QTest::newRow("scale 3") << 3;
}

void TestAboutForm::die_isSharpAtAnyScaleOnTheWindowsBackground() {
  QFETCH(int, scale);
  // The form is built and shown directly, not through ShowAbout, so no modal loop or callback is
  // involved.
  TAboutForm form(*session_);
  form.show();
  // The image holds scale times the window's size in device pixels, with a matching device pixel
  // ratio, so render paints logical coordinates onto every device pixel.
  QImage picture(form.size() * scale, QImage::Format_RGB32);
  picture.setDevicePixelRatio(scale);
  form.render(&picture);
  const FrameAnimation* die = Die(&form);
  // This is the die's rectangle in device pixels: at scale 2, a die at (10, 20) sized 32 by 32
  // covers (20, 40) sized 64 by 64.
  const QRect area(die->mapTo(&form, QPoint(0, 0)) * scale, die->size() * scale);
  const QRgb background = form.palette().color(QPalette::Window).rgb();

  // No square of its own: the die's corners show the window (a pixel in from the panel's
  // sunken edge, which the style draws as it likes at each scale).
  const QRect inside = area.adjusted(scale, scale, -scale, -scale);
  for (const QPoint corner : {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()})
    QCOMPARE(QColor(picture.pixel(corner)), QColor(background));
  // A die fills a good part of the area.
  int drawn = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) drawn += picture.pixel(x, y) != background ? 1 : 0;
  // More than a fifth of the area must differ from the background: 64 by 64 is 4096 pixels, so at
  // least 820 must be drawn.
  QVERIFY2(drawn > area.width() * area.height() / 5, qPrintable(QString::number(drawn)));
  // Drawn at the device's pixels, not blown up from a smaller picture: many blocks of
  // scale x scale pixels hold more than one colour.
  if (scale == 1) return;
  int blocks = 0;
  int detailed = 0;
  // bottom() and right() are inclusive, so the test y + scale <= bottom also skips a block ending
  // exactly on the edge; that only lowers the counts.
  for (int y = area.top(); y + scale <= area.bottom(); y += scale) {
    for (int x = area.left(); x + scale <= area.right(); x += scale) {
      const QRgb first = picture.pixel(x, y);
      bool uniform = true;
      for (int dy = 0; dy < scale && uniform; ++dy)
        for (int dx = 0; dx < scale && uniform; ++dx) uniform = picture.pixel(x + dx, y + dy) == first;
      ++blocks;
      detailed += uniform ? 0 : 1;
    }
  }
  // More than one block in ten must hold two or more colours; a picture blown up from a smaller
  // one gives uniform blocks.
  QVERIFY2(detailed * 10 > blocks, qPrintable(QStringLiteral("%1 of %2").arg(detailed).arg(blocks)));
}

QTEST_MAIN(TestAboutForm)
#include "test_about_form.moc"
