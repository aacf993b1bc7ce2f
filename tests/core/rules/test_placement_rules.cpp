// Whether a window at a stored place can still be reached by its caption strip.
#include <QTest>
#include <limits>
#include <vector>

#include "core/rules/placement_rules.h"

using namespace tavu;

namespace {

// Two work areas side by side; the second is shorter. Windows are 300 x 100 with a
// 20-pixel strip unless a row says otherwise.
const std::vector<PlaceRect> kAreas{{0, 0, 1280, 1000}, {1280, 0, 1024, 768}};
// The height in pixels of the caption strip along each window's top edge.
constexpr std::int64_t kStrip = 20;
// These hold the int limits as qint64, so rows can put a window at the far ends of the int range
// and check that adding its width does not wrap.
constexpr qint64 kMax = std::numeric_limits<int>::max();
constexpr qint64 kMin = std::numeric_limits<int>::min();

}  // namespace

class TestPlacementRules : public QObject {
  Q_OBJECT

 private slots:
  // The rows pin these rules: at least 40 pixels of the strip must show across, and the strip may
  // rise at most half its height, 10 pixels, above an area. A 30-wide window lying wholly on an
  // area is also accepted. The second area's right edge is 1280 + 1024 = 2304, so a left of 2264
  // leaves exactly 40 pixels showing.
  void stripMustShowOnAWorkArea_data() {
    QTest::addColumn<qint64>("left");
    QTest::addColumn<qint64>("top");
    QTest::addColumn<qint64>("width");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("inside") << qint64{221} << qint64{233} << qint64{300} << true;
    QTest::newRow("largest integers") << kMax << kMax << qint64{300} << false;
    QTest::newRow("largest integers, largest width") << kMax << kMax << kMax << false;
    QTest::newRow("smallest integers") << kMin << kMin << qint64{300} << false;
    QTest::newRow("39 pixels of the strip at the right")
        << qint64{2304 - 39} << qint64{10} << qint64{300} << false;
    QTest::newRow("40 pixels of the strip at the right")
        << qint64{2304 - 40} << qint64{10} << qint64{300} << true;
    QTest::newRow("40 pixels at the left") << qint64{-260} << qint64{10} << qint64{300} << true;
    QTest::newRow("narrow window wholly on screen") << qint64{100} << qint64{10} << qint64{30} << true;
    QTest::newRow("half the strip above the top") << qint64{100} << qint64{-10} << qint64{300} << true;
    QTest::newRow("more than half above the top") << qint64{100} << qint64{-11} << qint64{300} << false;
    QTest::newRow("body showing, strip above the top") << qint64{100} << qint64{-40} << qint64{300} << false;
    // A top of 990 puts the strip across the first area's bottom at 1000, with 10 of its 20 pixels
    // still on the area.
    QTest::newRow("strip at the bottom edge") << qint64{100} << qint64{990} << qint64{300} << true;
    QTest::newRow("on the second area") << qint64{1500} << qint64{700} << qint64{300} << true;
    // The second area ends at 768, so a strip starting at 800 lies on neither area, even though
    // the first area is taller.
    QTest::newRow("below the shorter second area") << qint64{1500} << qint64{800} << qint64{300} << false;
  }
  void stripMustShowOnAWorkArea() {
    QFETCH(qint64, left);
    QFETCH(qint64, top);
    QFETCH(qint64, width);
    QFETCH(bool, reachable);
    // Every window is 100 high; only its left, top and width come from the row.
    QCOMPARE(CaptionStripReachable({left, top, width, 100}, kStrip, kAreas), reachable);
  }

  // With an empty list of work areas, no place counts as reachable.
  void noWorkAreaReachesNothing() { QVERIFY(!CaptionStripReachable({0, 0, 300, 100}, kStrip, {})); }
};

QTEST_MAIN(TestPlacementRules)
#include "test_placement_rules.moc"
