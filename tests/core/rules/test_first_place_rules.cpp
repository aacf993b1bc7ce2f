// Where windows with no stored place first open: the cascade under the toolbar and the
// centred dialogs.
#include <QTest>
#include <set>
#include <utility>
#include <vector>

#include "core/rules/first_place_rules.h"

using namespace tavu;

// PlaceRect is not a type Qt knows, so it is registered as a metatype; without this,
// QTest::addColumn and QFETCH cannot carry it in a data column.
Q_DECLARE_METATYPE(tavu::PlaceRect)

namespace {

// The work area most rows use, with fields in the order left, top, width, height.
const PlaceRect kScreen{0, 0, 1280, 1024};
// The offset each later slot adds to both left and top, so slot n sits n times this past slot 0.
constexpr std::int64_t kStep = 20;
// Three windows whose cascade reaches 320 pixels across (slot 1) and 170 down (slot 1).
const std::vector<PlaceSize> kThree{{200, 100}, {300, 150}, {250, 120}};
// Sizes like the tool windows' and the roll log's, frames included.
const std::vector<PlaceSize> kNine{{186, 136}, {236, 245}, {278, 245}, {206, 326}, {406, 266},
                                   {275, 241}, {426, 406}, {326, 226}, {906, 366}};

// Gives true when all four of the window's edges lie on or inside the area's; a window touching an
// edge still counts as inside.
bool Inside(const PlaceRect& window, const PlaceRect& area) {
  return window.left >= area.left && window.top >= area.top &&
         window.left + window.width <= area.left + area.width &&
         window.top + window.height <= area.top + area.height;
}

}  // namespace

class TestFirstPlaceRules : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives the top-left corner expected for one cascade slot, using kThree and 20-pixel
  // steps. With the bar at 221,233 and 60 high, slot 0 starts just below it at 221,293 and slot 2
  // at 261,333. A bar at top 950 has no room below it, so the 170-pixel-deep cascade goes above
  // the bar and starts at 950 - 170 = 780.
  void cascadeStartsBesideTheToolbar_data() {
    QTest::addColumn<PlaceRect>("toolbar");
    QTest::addColumn<PlaceRect>("area");
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<qint64>("left");
    QTest::addColumn<qint64>("top");
    QTest::newRow("first slot just below the bar")
        << PlaceRect{221, 233, 750, 60} << kScreen << qint64{0} << qint64{221} << qint64{293};
    QTest::newRow("third slot two steps on")
        << PlaceRect{221, 233, 750, 60} << kScreen << qint64{2} << qint64{261} << qint64{333};
    QTest::newRow("bar at the bottom: above it")
        << PlaceRect{221, 950, 750, 60} << kScreen << qint64{0} << qint64{221} << qint64{780};
    // The cascade is 320 wide, so starting at 1000 would end at 1320, past 1280. It moves back to
    // 960, and slot 1 lands at 980; its top is 233 + 60 + 20 = 313.
    QTest::newRow("bar at the right: the window pulled in")
        << PlaceRect{1000, 233, 750, 60} << kScreen << qint64{1} << qint64{980} << qint64{313};
    QTest::newRow("column bar: on its right")
        << PlaceRect{0, 100, 40, 400} << kScreen << qint64{1} << qint64{60} << qint64{120};
    QTest::newRow("column bar at the right edge: on its left")
        << PlaceRect{1240, 100, 40, 400} << kScreen << qint64{0} << qint64{920} << qint64{100};
    // Beside this column the 170-pixel cascade would end at 900 + 170 = 1070, past 1024. It is
    // pulled up to 854, so slot 1 sits at 874.
    QTest::newRow("column bar low down: the window pulled up")
        << PlaceRect{0, 900, 40, 400} << kScreen << qint64{1} << qint64{60} << qint64{874};
    QTest::newRow("no room either side: moved along the bar, as low as fits")
        << PlaceRect{100, 100, 600, 60} << PlaceRect{0, 0, 400, 300} << qint64{2} << qint64{120}
        << qint64{180};
    // Slot 2 is 250 x 120, so a left of 40 and a top of 30 put its right edge at 290 and its
    // bottom exactly on 150.
    QTest::newRow("area smaller than the cascade: each window pulled onto it")
        << PlaceRect{221, 10, 600, 60} << PlaceRect{0, 0, 300, 150} << qint64{2} << qint64{40} << qint64{30};
    QTest::newRow("second screen") << PlaceRect{1300, 10, 700, 60} << PlaceRect{1280, 0, 1024, 768}
                                   << qint64{1} << qint64{1320} << qint64{90};
    // kThree has only slots 0 to 2, so slot 3 gets the area's own top-left corner, even though
    // this toolbar is not on that area.
    QTest::newRow("slot past the end: the area's corner")
        << PlaceRect{221, 233, 750, 60} << PlaceRect{1280, 40, 1024, 768} << qint64{3} << qint64{1280}
        << qint64{40};
  }
  void cascadeStartsBesideTheToolbar() {
    QFETCH(PlaceRect, toolbar);
    QFETCH(PlaceRect, area);
    QFETCH(qint64, slot);
    QFETCH(qint64, left);
    QFETCH(qint64, top);
    // The cast is needed because the data column holds a signed qint64 while CascadePlace takes
    // the slot as a std::size_t.
    const PlaceRect place = CascadePlace(toolbar, kThree, static_cast<std::size_t>(slot), kStep, area);
    QCOMPARE(place.left, left);
    QCOMPARE(place.top, top);
  }

  // Wherever the bar stands, flat or as a column, every window of the cascade lies
  // wholly on the work area, and on an area that holds the whole cascade no two share a
  // place.
  void everyWindowOnTheAreaAndApart_data() {
    // Of the two areas, only the first holds the whole kNine cascade; on the second, just the
    // on-area rule is checked.
    QTest::addColumn<PlaceRect>("area");
    QTest::addColumn<bool>("cascadeFits");
    QTest::newRow("large screen under a top panel") << PlaceRect{0, 30, 1280, 994} << true;
    // kNine's last slot is 906 wide and starts eight 20-pixel steps in, so the cascade reaches 160
    // + 906 = 1066 across, more than 1024.
    QTest::newRow("too narrow for the cascade") << PlaceRect{0, 0, 1024, 600} << false;
  }
  void everyWindowOnTheAreaAndApart() {
    QFETCH(PlaceRect, area);
    QFETCH(bool, cascadeFits);
    // A flat bar and a column bar are swept over a grid in steps of 50, which includes places
    // partly or wholly off the area.
    for (const PlaceSize bar : {PlaceSize{760, 70}, PlaceSize{90, 480}}) {
      for (std::int64_t x = -100; x <= 1300; x += 50) {
        for (std::int64_t y = -50; y <= 1050; y += 50) {
          // Holds each slot's top-left corner; a repeated corner collapses in the set, so its size
          // drops below nine.
          std::set<std::pair<std::int64_t, std::int64_t>> places;
          for (std::size_t slot = 0; slot < kNine.size(); ++slot) {
            const PlaceRect place = CascadePlace({x, y, bar.width, bar.height}, kNine, slot, kStep, area);
            QVERIFY2(Inside(place, area), qPrintable(QStringLiteral("bar %1x%2 at %3,%4, slot %5")
                                                         .arg(bar.width)
                                                         .arg(bar.height)
                                                         .arg(x)
                                                         .arg(y)
                                                         .arg(slot)));
            // The width must come back unchanged, because placing a window moves it without
            // resizing it.
            QCOMPARE(place.width, kNine[slot].width);
            places.insert({place.left, place.top});
          }
          if (cascadeFits) QCOMPARE(places.size(), kNine.size());
        }
      }
    }
  }

  void dialogsStandInTheMiddle_data() {
    QTest::addColumn<PlaceRect>("area");
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<qint64>("left");
    QTest::addColumn<qint64>("top");
    // (1280 - 300) / 2 = 490 and (1024 - 200) / 2 = 412.
    QTest::newRow("centred") << kScreen << qint64{300} << qint64{200} << qint64{490} << qint64{412};
    // The offsets are added to the area's origin: 1280 + (1024 - 300) / 2 = 1642 and 24 + (744 -
    // 200) / 2 = 296.
    QTest::newRow("centred on a second screen")
        << PlaceRect{1280, 24, 1024, 744} << qint64{300} << qint64{200} << qint64{1642} << qint64{296};
    QTest::newRow("as wide as the area")
        << kScreen << qint64{1280} << qint64{200} << qint64{0} << qint64{412};
    // Centring would put the top at 24 + (480 - 600) / 2 = -36, above the area, so the top is kept
    // at the area's top, 24. The left is still (640 - 300) / 2 = 170.
    QTest::newRow("taller than the area: its top on it")
        << PlaceRect{0, 24, 640, 480} << qint64{300} << qint64{600} << qint64{170} << qint64{24};
  }
  void dialogsStandInTheMiddle() {
    QFETCH(PlaceRect, area);
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QFETCH(qint64, left);
    QFETCH(qint64, top);
    const PlaceRect place = CentredPlace({width, height}, area);
    QCOMPARE(place.left, left);
    QCOMPARE(place.top, top);
  }
};

// QTEST_MAIN supplies a main() that runs every private slot; the .moc include is needed because
// this Q_OBJECT class is defined in the source file.
QTEST_MAIN(TestFirstPlaceRules)
#include "test_first_place_rules.moc"
