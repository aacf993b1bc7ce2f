// Snapping the toolbar to the work area's edges while it is dragged.
#include <QTest>

#include "core/rules/snap_rules.h"

using namespace tavu;

// SnapRect is registered so that it can serve as a data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(tavu::SnapRect)

namespace {

// Work area 0,0 - 1000,700; the window is 200 x 100.
constexpr SnapRect kArea{0, 0, 1000, 700};
// Builds the 200 x 100 window with its top-left at left,top; SnapRect holds the right and bottom
// edges rather than a width and height.
SnapRect At(int left, int top) { return {left, top, left + 200, top + 100}; }

}  // namespace

class TestSnapRules : public QObject {
  Q_OBJECT

 private slots:
  // The rows give the state numbers: 0 free, 1 top, 2 top-left, 3 top-right, 4 bottom, 5
  // bottom-left, 6 bottom-right, 7 left and 8 right. An edge snaps when the window moves towards
  // it and ends up less than 30 pixels away, so a top of 29 snaps and a top of 30 does not.
  void snapsTowardsNearEdges_data() {
    QTest::addColumn<SnapRect>("previous");
    QTest::addColumn<SnapRect>("proposed");
    QTest::addColumn<int>("stateBefore");
    QTest::addColumn<SnapRect>("expected");
    QTest::addColumn<int>("stateAfter");

    QTest::newRow("top at 29 moving up") << At(400, 40) << At(400, 29) << 0 << At(400, 0) << 1;
    QTest::newRow("top at 30 moving up") << At(400, 40) << At(400, 30) << 0 << At(400, 30) << 0;
    QTest::newRow("top band moving down is free") << At(400, 0) << At(400, 10) << 1 << At(400, 10) << 1;
    QTest::newRow("past the top moving up") << At(400, 5) << At(400, -20) << 0 << At(400, 0) << 1;
    QTest::newRow("top-left corner") << At(40, 40) << At(20, 20) << 0 << At(0, 0) << 2;
    QTest::newRow("top-right corner") << At(760, 40) << At(780, 20) << 0 << At(800, 0) << 3;
    // The top is within 30 of the area's edge but did not move vertically, so nothing snaps and
    // state 7 is kept.
    QTest::newRow("corner tests only vertical movement") << At(40, 20) << At(20, 20) << 7 << At(20, 20) << 7;
    // The bottom at 580 + 100 = 680 is 20 short of 700, so the window snaps to a top of 600.
    QTest::newRow("bottom edge") << At(400, 560) << At(400, 580) << 0 << At(400, 600) << 4;
    QTest::newRow("bottom-left corner") << At(10, 560) << At(10, 580) << 0 << At(0, 600) << 5;
    QTest::newRow("bottom-right corner") << At(790, 560) << At(790, 580) << 0 << At(800, 600) << 6;
    QTest::newRow("left edge") << At(40, 300) << At(29, 300) << 0 << At(0, 300) << 7;
    QTest::newRow("left band moving right is free") << At(0, 300) << At(15, 300) << 7 << At(15, 300) << 7;
    // The right edge at 771 + 200 = 971 is 29 short of 1000, so the window snaps to a left of 800.
    // At 770 it is 30 short, stays free, and state 8 is cleared.
    QTest::newRow("right edge") << At(760, 300) << At(771, 300) << 0 << At(800, 300) << 8;
    QTest::newRow("right at 30 is free") << At(760, 300) << At(770, 300) << 8 << At(770, 300) << 0;
    QTest::newRow("floating") << At(400, 300) << At(410, 310) << 2 << At(410, 310) << 0;
  }
  void snapsTowardsNearEdges() {
    QFETCH(SnapRect, previous);
    QFETCH(SnapRect, proposed);
    QFETCH(int, stateBefore);
    QFETCH(SnapRect, expected);
    QFETCH(int, stateAfter);
    // The previous rectangle is stored as the last move; comparing the new rectangle with it
    // decides which way the drag is heading.
    SnapMemory memory{stateBefore, previous};
    const SnapRect result = SnapToWorkArea(proposed, kArea, memory);
    QVERIFY(result == expected);
    QCOMPARE(memory.snapState, stateAfter);
    // The call stores the rectangle it returns, so the next step of the drag is measured from the
    // snapped place.
    QVERIFY(memory.lastMoveRect == expected);
  }

  void dragUpThenAwayFromTheTop() {
    SnapMemory memory;
    memory.lastMoveRect = At(400, 200);
    // Moving from 200 to 100 stays clear of the 30-pixel band, so the window is not snapped.
    QVERIFY(SnapToWorkArea(At(400, 100), kArea, memory) == At(400, 100));
    QVERIFY(SnapToWorkArea(At(400, 25), kArea, memory) == At(400, 0));
    // Compared with the snapped rectangle, 20 is a move down: free; then up again: snaps.
    QVERIFY(SnapToWorkArea(At(400, 20), kArea, memory) == At(400, 20));
    QVERIFY(SnapToWorkArea(At(400, 15), kArea, memory) == At(400, 0));
    QCOMPARE(memory.snapState, 1);
    // From 0, a move to 28 goes down, so it is not snapped; the state is checked back at 0 after
    // the move to 60.
    QVERIFY(SnapToWorkArea(At(400, 28), kArea, memory) == At(400, 28));
    QVERIFY(SnapToWorkArea(At(400, 60), kArea, memory) == At(400, 60));
    QCOMPARE(memory.snapState, 0);
  }

  void topOrLeftStates() {
    for (int state = 0; state <= 8; ++state) {
      // Of the states 0 to 8, only 1, 2 and 7 give true.
      QCOMPARE(SnappedTopOrLeft(state), state == 1 || state == 2 || state == 7);
    }
  }
};

QTEST_MAIN(TestSnapRules)
#include "test_snap_rules.moc"
