// Defence rules: posture, totals, the defence's own verdict rule, shown margins, notes
// and the stacked marks.
#include <QTest>

#include "core/rules/defence_rules.h"
#include "core/rules/skill_scale_rules.h"
#include "core/text_ids.h"
#include "support/built_texts.h"
#include "textlib/text_format.h"
#include "textlib/text_library.h"

using namespace tavu;

// Registers the enum so it can be a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(tavu::SuccessVerdict)

namespace {

// Tests pass a posture row and a retreat flag; these are turned into modifiers here. The field
// order is armour, dbp, posture modifier, retreat bonus, shield.
DefenceInputs Inputs(int armour, int dbp, int postureRow, bool retreat, int shield) {
  return DefenceInputs{armour, dbp, PositionModifier(postureRow), RetreatBonus(retreat), shield};
}

}  // namespace

class TestDefenceRules : public QObject {
  Q_OBJECT

 private slots:
  // A row of -1 or any row past the list gives no modifier.
  void positionModifier_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("modifier");
    QTest::newRow("none selected") << -1 << 0;
    QTest::newRow("row 0") << 0 << 0;
    QTest::newRow("row 1") << 1 << 0;
    QTest::newRow("row 2") << 2 << -2;
    QTest::newRow("row 3") << 3 << -3;
    QTest::newRow("row 4") << 4 << -2;
    QTest::newRow("row 5") << 5 << -3;
    QTest::newRow("past the list") << 6 << 0;
  }
  void positionModifier() {
    QFETCH(int, row);
    QFETCH(int, modifier);
    QCOMPARE(PositionModifier(row), modifier);
  }

  void postureLowersOnlyTheActiveDefence() {
    // 12 - 2 = 10. With 2 - 3 the base is floored at 0.
    QCOMPARE(DefenceBase(12, PositionModifier(2)), 10);
    QCOMPARE(DefenceBase(2, PositionModifier(3)), 0);  // raised to 0, never negative
    // Armour, shield and retreat pass through whole even when the base bottoms out.
    QCOMPARE(DefenceTotal(Inputs(4, 2, 3, true, 5)), 4 + 0 + 5 + 3);
    QCOMPARE(DefenceTotal(Inputs(0, 12, 2, false, 0)), 10);
  }

  // A roll no higher than the total succeeds. Rolls of 3 and 4 are critical successes even against
  // 0, and 17 and 18 are critical failures even against 20. The margin never makes a roll
  // critical.
  void judge_data() {
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("roll");
    QTest::addColumn<SuccessVerdict>("verdict");
    using V = SuccessVerdict;
    QTest::newRow("10 vs 10") << 10 << 10 << V::OrdinarySuccess;
    QTest::newRow("10 vs 11") << 10 << 11 << V::OrdinaryFailure;
    QTest::newRow("10 vs 3") << 10 << 3 << V::RollCriticalSuccess;
    QTest::newRow("10 vs 4") << 10 << 4 << V::RollCriticalSuccess;
    QTest::newRow("16 vs 5 not critical") << 16 << 5 << V::OrdinarySuccess;
    QTest::newRow("16 vs 6 not critical") << 16 << 6 << V::OrdinarySuccess;
    QTest::newRow("20 vs 16") << 20 << 16 << V::OrdinarySuccess;
    QTest::newRow("20 vs 17") << 20 << 17 << V::RollCriticalFailure;
    QTest::newRow("20 vs 18") << 20 << 18 << V::RollCriticalFailure;
    QTest::newRow("0 vs 3") << 0 << 3 << V::RollCriticalSuccess;
    QTest::newRow("0 vs 4") << 0 << 4 << V::RollCriticalSuccess;
    QTest::newRow("0 vs 5") << 0 << 5 << V::OrdinaryFailure;
    QTest::newRow("5 vs 16 no margin critical") << 5 << 16 << V::OrdinaryFailure;
  }
  void judge() {
    QFETCH(int, total);
    QFETCH(int, roll);
    QFETCH(SuccessVerdict, verdict);
    QCOMPARE(JudgeDefenceRoll(total, roll), verdict);
  }

  // Margin and note of one roll; the note is a text number, 0 for none.
  void marginAndNote_data() {
    // Inputs describe one defence, roll is its 3d6, margin is the shown margin and note is the
    // expected note text.
    QTest::addColumn<int>("armour");
    QTest::addColumn<int>("dbp");
    QTest::addColumn<int>("postureRow");
    QTest::addColumn<bool>("retreat");
    QTest::addColumn<int>("shield");
    QTest::addColumn<int>("roll");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("note");
    // With dbp 10 alone, a roll of 10 succeeds by 0 and names dbp, and 11 fails by 1 with no note.
    // A roll of 4 is a critical success, so it shows margin 6 but has no note.
    QTest::newRow("defaults 10") << 0 << 10 << 0 << false << 0 << 10 << 0 << text::kDefenceDbpNote;
    QTest::newRow("defaults 11") << 0 << 10 << 0 << false << 0 << 11 << -1 << 0;
    QTest::newRow("defaults 5") << 0 << 10 << 0 << false << 0 << 5 << 5 << text::kDefenceDbpNote;
    QTest::newRow("defaults 4 critical") << 0 << 10 << 0 << false << 0 << 4 << 6 << 0;
    // The shown margin leaves out the retreat bonus: 12 + 10 + 3 - 11 = 14. The note names armour
    // because armour alone reaches 11.
    QTest::newRow("armour 12 beats 11") << 12 << 10 << 0 << true << 3 << 11 << 14 << text::kDefenceArmourNote;
    QTest::newRow("armour equals roll") << 7 << 10 << 0 << false << 0 << 7 << 10 << text::kDefenceArmourNote;
    // The note names the first component whose running sum reaches the roll, in the order armour,
    // dbp, shield, retreat. For example, 2 + 10 = 12 reaches 12, while a roll of 14 needs the
    // shield: 15 - 14 = 1.
    QTest::newRow("armour then dbp") << 2 << 10 << 0 << false << 3 << 12 << 3 << text::kDefenceDbpNote;
    QTest::newRow("shield reaches") << 2 << 10 << 0 << false << 3 << 14 << 1 << text::kDefenceShieldNote;
    // The retreat bonus of 3 decides success but not the margin: 10 - 12 = -2 still succeeds,
    // since 12 is within 13. A roll of 14 fails.
    QTest::newRow("retreat 12 succeeds")
        << 0 << 10 << 0 << true << 0 << 12 << -2 << text::kDefenceRetreatNote;
    QTest::newRow("retreat 13 succeeds")
        << 0 << 10 << 0 << true << 0 << 13 << -3 << text::kDefenceRetreatNote;
    QTest::newRow("retreat 14 fails") << 0 << 10 << 0 << true << 0 << 14 << -4 << 0;
    // Dbp 2 in row 3 gives base 0, so dbp is skipped and the shield is named: 3 + 5 - 6 = 2. In
    // the next row the total is 3, so a roll of 5 fails.
    QTest::newRow("base 0 skips dbp note") << 3 << 2 << 3 << false << 5 << 6 << 2 << text::kDefenceShieldNote;
    QTest::newRow("base 0 retreat") << 0 << 2 << 3 << true << 0 << 5 << -5 << 0;
    // Row 2 takes dbp 12 down to 10, so these rows match the dbp-10 defaults.
    QTest::newRow("posture dbp 12 row 2") << 0 << 12 << 2 << false << 0 << 10 << 0 << text::kDefenceDbpNote;
    QTest::newRow("posture dbp 12 row 2 fails") << 0 << 12 << 2 << false << 0 << 11 << -1 << 0;
  }
  void marginAndNote() {
    QFETCH(int, armour);
    QFETCH(int, dbp);
    QFETCH(int, postureRow);
    QFETCH(bool, retreat);
    QFETCH(int, shield);
    QFETCH(int, roll);
    QFETCH(int, margin);
    QFETCH(int, note);
    const DefenceInputs inputs = Inputs(armour, dbp, postureRow, retreat, shield);
    QCOMPARE(ShownDefenceMargin(inputs, roll), margin);
    QCOMPARE(DefenceNote(inputs, roll), note);
  }

  // A success shows text 11102 with the margin, then the note's text. A failure shows 11101 with
  // the margin and no note. Critical results show their text alone.
  void verdictText_data() {
    QTest::addColumn<int>("retreat");
    QTest::addColumn<int>("roll");
    QTest::addColumn<QString>("expected");
    auto text = [](int n) { return test::BuiltTexts().Text(n); };
    auto formatted = [](int n, std::int64_t margin) {
      return FormatText(test::BuiltTexts().Text(n), {margin});
    };
    QTest::newRow("critical success has no margin or note") << 0 << 3 << QString::fromStdString(text(11106));
    QTest::newRow("success with its note")
        << 0 << 10 << QString::fromStdString(formatted(11102, 0) + text(11104));
    QTest::newRow("retreat success shows the margin without it")
        << 1 << 12 << QString::fromStdString(formatted(11102, -2) + text(11107));
    QTest::newRow("failure") << 0 << 11 << QString::fromStdString(formatted(11101, -1));
    QTest::newRow("retreat failure") << 1 << 14 << QString::fromStdString(formatted(11101, -4));
    // Rolls of 17 and 18 give text 11100 with or without retreat.
    QTest::newRow("17 fails critically") << 1 << 17 << QString::fromStdString(text(11100));
    QTest::newRow("18 fails critically") << 0 << 18 << QString::fromStdString(text(11100));
  }
  void verdictText() {
    QFETCH(int, retreat);
    QFETCH(int, roll);
    QFETCH(QString, expected);
    // Only the retreat flag varies: armour 0, dbp 10, posture row 0 and no shield.
    const DefenceInputs inputs = Inputs(0, 10, 0, retreat != 0, 0);
    QCOMPARE(QString::fromStdString(DefenceVerdictText(test::BuiltTexts(), inputs, roll)), expected);
  }

  void marks_stackAtRunningSums() {
    // Shown values are each component (the retreat bonus is 3), while placedAt is the raw running
    // sum 2, 12, 15, 18. Marks are compared through DefenceMarkTop, which puts 2 at the same place
    // as 3.
    const auto marks = DefenceMarks(Inputs(2, 10, 0, true, 3));
    const int shown[] = {2, 10, 3, 3};
    const int at[] = {3, 12, 15, 18};  // on the scale: 2 sits at its bottom end
    for (int i = 0; i < 4; ++i) {
      QVERIFY(marks[i].visible);
      QCOMPARE(marks[i].shown, shown[i]);
      QCOMPARE(DefenceMarkTop(marks[i].placedAt), DefenceMarkTop(at[i]));
    }
  }

  void marks_hiddenComponentsAndScaleEnds() {
    // Only dbp is visible in default inputs: armour and shield of 0 and no retreat are hidden.
    const auto defaults = DefenceMarks(DefenceInputs{});
    QVERIFY(!defaults[ArmourMark].visible);
    QVERIFY(defaults[DbpMark].visible);
    QVERIFY(!defaults[ShieldMark].visible);
    QVERIFY(!defaults[RetreatMark].visible);

    // A base floored to 0 hides the dbp mark.
    const auto bottomedOut = DefenceMarks(Inputs(0, 2, 3, false, 0));
    QVERIFY(!bottomedOut[DbpMark].visible);

    const auto posture = DefenceMarks(Inputs(0, 12, 2, false, 0));
    // The dbp mark shows the base after the posture modifier: 12 - 2 = 10.
    QCOMPARE(posture[DbpMark].shown, 10);

    // A sum past 18 sits at the top while the text keeps the component.
    const auto high = DefenceMarks(Inputs(20, 15, 0, true, 4));
    // The running sum 20 + 15 + 4 = 39 is drawn where 18 is. The retreat mark's placedAt keeps the
    // raw sum 39 + 3 = 42.
    QCOMPARE(high[ShieldMark].shown, 4);
    QCOMPARE(DefenceMarkTop(high[ShieldMark].placedAt), DefenceMarkTop(18));
    QCOMPARE(high[RetreatMark].placedAt, 42);
  }
};

QTEST_MAIN(TestDefenceRules)
#include "core/text_ids.h"
#include "test_defence_rules.moc"
