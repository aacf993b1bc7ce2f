// The track bar: rows of positions, mouse and keys on the inverted vertical scale,
// the selection band and the display-only form.
#include <QTest>

#include "core/rules/skill_scale_rules.h"
#include "ui/widgets/track_bar.h"

using namespace tavu;

// Checks the track bar, a vertical slider whose lowest position is drawn at the top. Each case
// sets a bar up through Prepare. The cases check that RowOf and PositionAt map positions and pixel
// rows both ways, that a click jumps straight to a position, and that arrow keys follow the
// screen. They also check that the selection band keeps its bounds apart from the thumb, and that
// a bar with its thumb hidden takes no input.
class TestTrackBar : public QObject {
  Q_OBJECT

 private:
  // The bar has the same 34 by 203 size as the skill slider's bar, so its rows can be checked
  // against the mark rules.
  static void Prepare(TrackBar& bar, int minimum, int maximum) {
    bar.setRange(minimum, maximum);
    bar.setPageStep(1);
    bar.setTickInterval(1);
    bar.setTickPosition(QSlider::TicksBothSides);
    bar.resize(34, 203);
  }

 private slots:
  void rows_matchTheMarkRulesOfBothScales() {
    TrackBar skill;
    Prepare(skill, 3, 30);
    for (int position = 3; position <= 30; ++position) {
      // Position 23 is skill 10, so its row is SkillMarkTop(10), which is 144, and PositionAt
      // turns that row back into 23.
      QCOMPARE(skill.RowOf(position), SkillMarkTop(SliderValueOf(position)));
      QCOMPARE(skill.PositionAt(skill.RowOf(position)), position);
    }
    TrackBar defence;
    Prepare(defence, 3, 18);
    // Defence is 21 minus the position, so position 3 is defence 18 at row 11, and position 18 is
    // defence 3 at row 191.
    for (int position = 3; position <= 18; ++position)
      QCOMPARE(defence.RowOf(position), DefenceMarkTop(21 - position));
  }

  void positionAt_clampsOutsideTheTravel() {
    TrackBar bar;
    Prepare(bar, 3, 30);
    QCOMPARE(bar.PositionAt(-50), 3);
    QCOMPARE(bar.PositionAt(0), 3);
    // Row 202 is the last of the bar's 203 rows, and rows beyond either end clamp to 3 or 30.
    QCOMPARE(bar.PositionAt(202), 30);
    QCOMPARE(bar.PositionAt(5000), 30);
  }

  void mouse_jumpsToTheClickAndDrags() {
    TrackBar bar;
    Prepare(bar, 3, 30);
    bar.setValue(23);
    // The click moves the thumb straight from 23 to 5, not one page step towards it.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(17, bar.RowOf(5)));
    QCOMPARE(bar.value(), 5);
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(17, bar.RowOf(5)));
    QTest::mouseMove(&bar, QPoint(17, bar.RowOf(12)));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(17, bar.RowOf(12)));
    QCOMPARE(bar.value(), 12);
  }

  void keys_moveTheThumbTheWayTheyPoint() {
    TrackBar bar;
    Prepare(bar, 3, 30);
    bar.setValue(23);
    QTest::keyClick(&bar, Qt::Key_Up);
    QCOMPARE(bar.value(), 22);  // up the screen: towards the minimum at the top
    QTest::keyClick(&bar, Qt::Key_Down);
    QTest::keyClick(&bar, Qt::Key_Down);
    QCOMPARE(bar.value(), 24);
  }

  void selection_isOrderedAndSurvivesThumbMoves() {
    TrackBar bar;
    Prepare(bar, 3, 30);
    QVERIFY(!bar.HasSelection());
    // Bounds given in reverse order are stored in order, 20 to 30.
    bar.SetSelection(30, 20);
    QVERIFY(bar.HasSelection());
    QCOMPARE(bar.SelectionStart(), 20);
    QCOMPARE(bar.SelectionEnd(), 30);
    bar.setValue(4);
    QCOMPARE(bar.SelectionStart(), 20);
    bar.ClearSelection();
    QVERIFY(!bar.HasSelection());
  }

  void displayOnly_ignoresTheMouseAndTakesNoFocus() {
    TrackBar bar;
    Prepare(bar, 3, 18);
    bar.setValue(10);
    // Hiding the thumb makes the bar display-only.
    bar.SetThumbVisible(false);
    QCOMPARE(bar.focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(17, bar.RowOf(3)));
    QCOMPARE(bar.value(), 10);
  }

  void paints_withOddRangesAndSizes() {
    // Empty, single-position and tiny bars and a band outside the range paint safely.
    for (const auto& [minimum, maximum, height] : {std::tuple{5, 5, 203}, {3, 30, 4}, {0, 1000, 50}}) {
      TrackBar bar;
      Prepare(bar, minimum, maximum);
      bar.resize(34, height);
      // This band lies far outside the range at both ends.
      bar.SetSelection(-100, 5000);
      QVERIFY(!bar.grab().isNull());
      QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(17, height / 2));
      QVERIFY(bar.value() >= minimum && bar.value() <= maximum);
    }
  }
};

QTEST_MAIN(TestTrackBar)
#include "test_track_bar.moc"
