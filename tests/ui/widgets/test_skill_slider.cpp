// The skill slider: scale geometry, the inverted value, the mark label and the roll band.
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "core/rules/skill_scale_rules.h"
#include "ui/widgets/skill_slider.h"
#include "ui/widgets/track_bar.h"

using namespace tavu;

// Checks the skill slider, a track bar under a parent window whose Value runs opposite to the
// bar's position, so the bar's top is the highest skill. Data-driven cases pin SkillMarkTop and
// DefenceMarkTop row for row. Widget cases find the bar, the tick labels and the mark label by
// object name and check that each lines up with the bar's rows. The roll band is a selection on
// the bar that ShowRollBand sets and that thumb moves leave alone.
class TestSkillSlider : public QObject {
  Q_OBJECT

 private slots:
  void skillMarkTop_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("top");
    // Tops fall about 6.6 pixels per point, rounded: 11 at 30, 44 at 25, down to 191 at 3. Values
    // of 31 and 40 clamp to 11, and 0 and -5 clamp to 191.
    const std::pair<int, int> rows[] = {{30, 11},  {25, 44}, {20, 77}, {18, 91}, {15, 111},
                                        {10, 144}, {5, 177}, {3, 191}, {4, 184}, {0, 191},
                                        {-5, 191}, {31, 11}, {40, 11}};
    for (const auto& [value, top] : rows) QTest::addRow("%d", value) << value << top;
  }
  void skillMarkTop() {
    QFETCH(int, value);
    QFETCH(int, top);
    QCOMPARE(SkillMarkTop(value), top);
  }

  void defenceMarkTop_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("top");
    // Defence points sit 12 pixels apart, from 11 at 18 and 23 at 17 down to 191 at 3. Values of
    // 20 and 1 clamp to the ends.
    const std::pair<int, int> rows[] = {{18, 11}, {17, 23}, {10, 107}, {3, 191}, {20, 11}, {1, 191}};
    for (const auto& [value, top] : rows) QTest::addRow("%d", value) << value << top;
  }
  void defenceMarkTop() {
    QFETCH(int, value);
    QFETCH(int, top);
    QCOMPARE(DefenceMarkTop(value), top);
  }

  void tickLabels_standLevelWithTheirTicks() {
    QWidget window;
    SkillSlider slider(&window, QStringLiteral("Check"), 8);
    TrackBar* bar = window.findChild<TrackBar*>(QStringLiteral("CheckTrackBar"));
    QCOMPARE(bar, slider.Bar());
    QCOMPARE(bar->geometry(), QRect(26, 8, 34, 203));
    for (int value : SkillSlider::kTickValues) {
      auto* label = window.findChild<QLabel*>(QStringLiteral("CheckLabel%1").arg(value));
      QVERIFY(label != nullptr);
      QCOMPARE(label->text(), QString::number(value));
      QVERIFY(label->geometry().right() < bar->x());
      const int tickRow = bar->y() + bar->RowOf(SliderPositionOf(value));
      // A label counts as level when its centre is within one pixel of the bar's top plus its
      // tick's row.
      QVERIFY2(qAbs(label->geometry().center().y() - tickRow) <= 1, qPrintable(label->objectName()));
    }
  }

  void value_isInvertedAndStartsAtTen() {
    QWidget window;
    SkillSlider slider(&window, QStringLiteral("Check"), 8);
    // Value is 33 minus the bar position, so position 23 reads 10, position 3 reads 30 and
    // position 30 reads 3.
    QCOMPARE(slider.Bar()->value(), 23);
    QCOMPARE(slider.Value(), 10);
    slider.Bar()->setValue(3);
    QCOMPARE(slider.Value(), 30);
    // SetValue clamps to 3..30, so 99 gives 30 and -4 gives 3.
    slider.SetValue(99);
    QCOMPARE(slider.Value(), 30);
    slider.SetValue(-4);
    QCOMPARE(slider.Value(), 3);
    QCOMPARE(slider.Bar()->value(), 30);
  }

  void markLabel_followsTheThumbToBothEnds() {
    QWidget window;
    SkillSlider slider(&window, QStringLiteral("Check"), 8);
    QLabel* mark = window.findChild<QLabel*>(QStringLiteral("CheckMarkLabel"));
    QCOMPARE(mark, slider.MarkLabel());
    QCOMPARE(mark->text(), QStringLiteral("10"));
    // The mark stands just right of the bar, and its top of 144 is SkillMarkTop(10).
    QCOMPARE(mark->geometry(), QRect(slider.Bar()->geometry().right() + 1, 144, 22, 16));
    for (const auto& [value, top] : {std::pair{30, 11}, {3, 191}}) {
      slider.SetValue(value);
      slider.RefreshSkillMark();
      QCOMPARE(mark->text(), QString::number(value));
      QCOMPARE(mark->y(), top);
      // Level with the thumb: the mark's middle is the thumb's row.
      QVERIFY(qAbs(mark->geometry().center().y() -
                   (slider.Bar()->y() + slider.Bar()->RowOf(slider.Bar()->value()))) <= 1);
    }
  }

  void markLabel_isOptionalAndNamesAreFree() {
    QWidget window;
    // An empty mark name gives no mark label, and the tick labels take the prefix followed by
    // their value.
    SkillSlider slider(&window, {QStringLiteral("ContestTrackBar1"), QStringLiteral("Contest1Label"), {}}, 0);
    QVERIFY(slider.MarkLabel() == nullptr);
    QVERIFY(window.findChild<TrackBar*>(QStringLiteral("ContestTrackBar1")) != nullptr);
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("Contest1Label18")) != nullptr);
    slider.RefreshSkillMark();  // nothing to move, nothing to break
  }

  void rollBand_runsFromTheRollDownToThreeAndStaysWhileDragging() {
    QWidget window;
    SkillSlider slider(&window, QStringLiteral("Check"), 8);
    QVERIFY(!slider.Bar()->HasSelection());
    // The band runs from the roll's position (33 - 10 = 23) down to position 30, which is skill 3.
    slider.ShowRollBand(10);
    QCOMPARE(slider.Bar()->SelectionStart(), 23);
    QCOMPARE(slider.Bar()->SelectionEnd(), 30);
    // The band's top is the thumb's row when skill and roll are equal.
    QCOMPARE(slider.Bar()->RowOf(slider.Bar()->SelectionStart()), slider.Bar()->RowOf(slider.Bar()->value()));
    QSignalSpy changed(&slider, &SkillSlider::Changed);
    // A click on position 8's row sets skill 25 and emits Changed once, while the band still
    // starts at 23.
    QTest::mouseClick(slider.Bar(), Qt::LeftButton, {}, QPoint(17, slider.Bar()->RowOf(8)));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(slider.Value(), 25);
    QCOMPARE(slider.Bar()->SelectionStart(), 23);
    // The band follows only the roll: a roll of 3 starts it at position 30, and a roll of 18 at
    // position 15.
    slider.ShowRollBand(3);
    QCOMPARE(slider.Bar()->SelectionStart(), 30);
    slider.ShowRollBand(18);
    QCOMPARE(slider.Bar()->SelectionStart(), 15);
  }
};

QTEST_MAIN(TestSkillSlider)
#include "test_skill_slider.moc"
