// Contrast ratios as the web's accessibility guidelines define them, checked against
// values those guidelines and common checkers give, and the choice of a readable partner.
#include <QTest>

#include "core/colour_contrast.h"

using namespace tavu;

namespace {

// Red fills the lowest byte, green the next and blue the third: Rgb(0x12, 0x34, 0x56) is 0x563412.
constexpr ColourValue Rgb(unsigned red, unsigned green, unsigned blue) {
  return red | green << 8 | blue << 16;
}

constexpr ColourValue kBlack = Rgb(0, 0, 0);
constexpr ColourValue kWhite = Rgb(255, 255, 255);

}  // namespace

class TestColourContrast : public QObject {
  Q_OBJECT

 private slots:
  void luminanceRunsFromBlackToWhite() {
    // Exact comparisons: black gives 0 and white 1 with no rounding.
    QCOMPARE(RelativeLuminance(kBlack), 0.0);
    QCOMPARE(RelativeLuminance(kWhite), 1.0);
    // Each channel weighs by the eye's sensitivity: green most, blue least.
    QVERIFY(qAbs(RelativeLuminance(Rgb(255, 0, 0)) - 0.2126) < 1e-9);
    // A channel at full strength counts exactly its weight; 0.2126, 0.7152 and 0.0722 add up to 1,
    // white's luminance.
    QVERIFY(qAbs(RelativeLuminance(Rgb(0, 255, 0)) - 0.7152) < 1e-9);
    QVERIFY(qAbs(RelativeLuminance(Rgb(0, 0, 255)) - 0.0722) < 1e-9);
  }

  // Ratios are (lighter + 0.05) / (darker + 0.05), the same either way round: black on white is
  // 1.05 / 0.05 = 21, red on white 1.05 / 0.2626 = 3.998.
  void contrastRatio_data() {
    QTest::addColumn<ColourValue>("first");
    QTest::addColumn<ColourValue>("second");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << kBlack << kWhite << 21.0;
    QTest::newRow("white on black, the same") << kWhite << kBlack << 21.0;
    QTest::newRow("a colour on itself") << kNavy << kNavy << 1.0;
    // The rows just short of 4 and 4.5 check that a ratio is not rounded up to the round figure.
    QTest::newRow("red on white, just short of 4:1") << Rgb(255, 0, 0) << kWhite << 3.998;
    QTest::newRow("#777 on white, just short of 4.5:1") << Rgb(0x77, 0x77, 0x77) << kWhite << 4.478;
    QTest::newRow("navy on white") << kNavy << kWhite << 16.01;
    QTest::newRow("green on white") << kGreen << kWhite << 5.137;
    QTest::newRow("lime on white") << kLime << kWhite << 1.372;
    QTest::newRow("mid grey on black") << Rgb(128, 128, 128) << kBlack << 5.317;
  }
  void contrastRatio() {
    QFETCH(ColourValue, first);
    QFETCH(ColourValue, second);
    QFETCH(double, ratio);
    // A tolerance of 0.001 matches the three decimals given; on failure the actual ratio is
    // printed.
    QVERIFY2(qAbs(ContrastRatio(first, second) - ratio) < 0.001,
             qPrintable(QString::number(ContrastRatio(first, second))));
  }

  // Whatever the colour, black or white reads on it: the better of the two reaches 4.58:1.
  void blackOrWhiteReadsOnEveryColour() {
    // Dark navy takes white; bright yellow and lime take black.
    QCOMPARE(BlackOrWhiteOn(kNavy), kWhite);
    QCOMPARE(BlackOrWhiteOn(Rgb(255, 255, 0)), kBlack);
    QCOMPARE(BlackOrWhiteOn(kLime), kBlack);
    // Starts at 21, the highest ratio there is, and keeps the lowest seen.
    double least = 21;
    for (unsigned grey = 0; grey < 256; ++grey) {
      const ColourValue colour = Rgb(grey, grey, grey);
      least = qMin(least, ContrastRatio(colour, BlackOrWhiteOn(colour)));
    }
    for (unsigned step = 0; step < 16 * 16 * 16; ++step) {
      // Each channel takes 16 levels in steps of 17, 0 to 255: the low four bits of step pick red,
      // the next four green, the top four blue, 4096 colours in all.
      const ColourValue colour = Rgb((step & 15) * 17, (step >> 4 & 15) * 17, (step >> 8) * 17);
      least = qMin(least, ContrastRatio(colour, BlackOrWhiteOn(colour)));
    }
    QVERIFY2(least >= 4.58, qPrintable(QString::number(least)));
  }

  void backdropKeepsTheSurfaceWhereTheTextReads_data() {
    QTest::addColumn<ColourValue>("text");
    QTest::addColumn<ColourValue>("surface");
    QTest::addColumn<ColourValue>("backdrop");
    // Where the text reads on the surface, the surface stays; otherwise each row here takes
    // whichever of black and white the text contrasts with more, so green gets white at 5.137
    // rather than black at about 4.09.
    QTest::newRow("navy on white reads") << kNavy << kWhite << kWhite;
    QTest::newRow("lime on white takes black") << kLime << kWhite << kBlack;
    QTest::newRow("red on light grey takes black") << kRed << Rgb(0xfa, 0xfa, 0xfa) << kBlack;
    QTest::newRow("green on a grey window takes white") << kGreen << Rgb(0xef, 0xef, 0xef) << kWhite;
    QTest::newRow("navy on a dark window takes white") << kNavy << Rgb(0x2a, 0x2e, 0x32) << kWhite;
    // Red on black, about 5.25, keeps the black surface.
    QTest::newRow("red on black reads") << kRed << kBlack << kBlack;
  }
  void backdropKeepsTheSurfaceWhereTheTextReads() {
    QFETCH(ColourValue, text);
    QFETCH(ColourValue, surface);
    QFETCH(ColourValue, backdrop);
    QCOMPARE(ReadableBackdrop(text, surface), backdrop);
  }
};

QTEST_APPLESS_MAIN(TestColourContrast)
#include "test_colour_contrast.moc"
