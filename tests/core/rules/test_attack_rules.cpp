// Attack rules: the hit location table, modifiers, the near-miss shift, verdict texts
// and the critical tables.
#include <QTest>
#include <climits>

#include "core/rules/attack_rules.h"
#include "support/built_texts.h"
#include "support/scripted_dice.h"
#include "textlib/text_format.h"
#include "textlib/text_library.h"

using namespace tavu;
using tavu::test::BuiltTexts;
using tavu::test::FacesFor3d6;
using tavu::test::ScriptedDice;

namespace {

// Turns std::string results into QString so they compare with the QString test columns.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Builds the expected failure and success texts the same way the rules do: text 10602 or 10604
// formatted with the margin as one 64-bit argument.
std::string Failure(int margin) { return FormatText(BuiltTexts().Text(10602), {std::int64_t{margin}}); }
std::string Success(int margin) { return FormatText(BuiltTexts().Text(10604), {std::int64_t{margin}}); }

// Rows whose critical hit text differs from the plain table for a 3, 8, 12, 14 or 18.
bool InLocationGroup2To9(int location) {
  // Location 5 is left out because it has its own column, and location 1 uses the special table.
  return (location >= 2 && location <= 4) || (location >= 6 && location <= 9);
}

}  // namespace

class TestAttackRules : public QObject {
  Q_OBJECT

 private slots:
  void locationTable_data() {
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("modifier");
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("nearMiss");  // -1: chosen by one die
    // Each row gives the location, its modifier, its note text number and where a miss by one
    // lands. Note texts are shared by 8 and 9, by 11 and 12, and by 16 to 19. Most misses land on
    // 5, misses at 11 to 14 land on 1, and misses at 18 and 19 land on 15.
    const int rows[kHitLocationCount][4] = {
        {0, -7, 10800, 5},   {1, -5, 10801, 5},   {2, -4, 10802, 5},   {3, -4, 10803, 5},
        {4, -2, 10804, 5},   {5, 0, 10805, 5},    {6, -2, 10806, 5},   {7, -2, 10807, 5},
        {8, -4, 10808, 5},   {9, -4, 10808, 5},   {10, -3, 10809, 5},  {11, -9, 10810, 1},
        {12, -10, 10810, 1}, {13, -6, 10811, 1},  {14, -5, 10812, 1},  {15, -5, 10813, 5},
        {16, -4, 10814, -1}, {17, -4, 10814, -1}, {18, -7, 10814, 15}, {19, -7, 10814, 15},
        {20, -4, 10815, 5},  {21, -4, 10816, 5},  {22, -3, 10817, -1},
    };
    for (const auto& row : rows) QTest::addRow("location %d", row[0]) << row[0] << row[1] << row[2] << row[3];
  }

  void locationTable() {
    QFETCH(int, location);
    QFETCH(int, modifier);
    QFETCH(int, note);
    QFETCH(int, nearMiss);
    // Caption text numbers run straight from 10400, so location 7 has caption 10407.
    QCOMPARE(LocationCaptionText(location), 10400 + location);
    QCOMPARE(LocationModifier(location), modifier);
    QCOMPARE(LocationNoteText(location), note);
    if (nearMiss < 0) return;  // covered by the one-die table
    ScriptedDice noDice{};
    // Skill 10 against roll 11 is a miss by one. The scripted dice have no faces, and Drawn()
    // being 0 proves these rows never roll a die.
    QCOMPARE(MissByOneLocation(noDice, location, 10, 11), nearMiss);
    QCOMPARE(noDice.Drawn(), std::size_t{0});
  }

  void outsideTheTable() {
    for (const int location : {-1, kHitLocationCount, -100000}) {
      // Any location outside the table gives modifier -100 and note 0. A miss by one moves it to
      // 5, while a miss by two leaves it as it was.
      QCOMPARE(LocationModifier(location), -100);
      QCOMPARE(LocationNoteText(location), 0);
      ScriptedDice noDice{};
      QCOMPARE(MissByOneLocation(noDice, location, 10, 11), 5);
      QCOMPARE(MissByOneLocation(noDice, location, 10, 12), location);
    }
  }

  void nearMissByOneDie_data() {
    QTest::addColumn<int>("location");
    QTest::addColumn<QList<int>>("struckByFace");
    // The location struck for faces 1 to 6. For example, location 22 goes to 5 on a 1 or 2, to 6
    // on a 3 or 4, and to 7 on a 5 or 6.
    QTest::newRow("16") << 16 << QList<int>{4, 4, 4, 2, 2, 2};
    QTest::newRow("17") << 17 << QList<int>{7, 7, 7, 6, 6, 6};
    QTest::newRow("22") << 22 << QList<int>{5, 5, 6, 6, 7, 7};
  }

  void nearMissByOneDie() {
    QFETCH(int, location);
    QFETCH(QList<int>, struckByFace);
    for (int face = 1; face <= 6; ++face) {
      // One scripted face, and AllDrawn shows it was used.
      ScriptedDice dice{face};
      QCOMPARE(MissByOneLocation(dice, location, 12, 13), struckByFace[face - 1]);
      QVERIFY(dice.AllDrawn());
    }
  }

  void nearMissLooksAtTheMarginAlone_data() {
    QTest::addColumn<int>("aimed");
    QTest::addColumn<int>("skill");
    QTest::addColumn<int>("roll");
    QTest::addColumn<int>("struck");
    // Only a miss by exactly one moves the aimed location. Hits and misses by two keep it and draw
    // no die, even on die rows 16 and 22.
    QTest::newRow("hit at the skill") << 0 << 10 << 10 << 0;
    QTest::newRow("miss by 2") << 0 << 10 << 12 << 0;
    QTest::newRow("die row, miss by 2, no die") << 16 << 10 << 12 << 16;
    QTest::newRow("die row, hit, no die") << 22 << 10 << 9 << 22;
    QTest::newRow("18 against 17 shifts") << 0 << 17 << 18 << 5;
    QTest::newRow("4 against 3 shifts") << 12 << 3 << 4 << 1;
    QTest::newRow("3 against 2 shifts") << 18 << 2 << 3 << 15;
    QTest::newRow("5 aimed stays 5") << 5 << 9 << 10 << 5;
    QTest::newRow("far below zero") << 0 << -100 << -99 << 5;
    // 3 - INT_MIN does not fit in an int. This row checks it is not taken as a miss by one, so
    // location 0 stays.
    QTest::newRow("extreme skill") << 0 << INT_MIN << 3 << 0;
  }

  void nearMissLooksAtTheMarginAlone() {
    QFETCH(int, aimed);
    QFETCH(int, skill);
    QFETCH(int, roll);
    QFETCH(int, struck);
    ScriptedDice noDice{};
    QCOMPARE(MissByOneLocation(noDice, aimed, skill, roll), struck);
  }

  void modifiers_data() {
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("speedRange");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("inanimate");
    QTest::addColumn<int>("modifier");
    // The modifier adds the location modifier, a speed/range row, a size row and +4 for an
    // inanimate target. Row 15 of both tables adds 0, speed/range rows 0 and 37 add +15 and -22,
    // and size rows 0 and 37 add -15 and +22.
    QTest::newRow("defaults") << 5 << 15 << 15 << false << 0;
    QTest::newRow("speed/range row 0") << 5 << 0 << 15 << false << 15;
    QTest::newRow("speed/range row 37") << 5 << 37 << 15 << false << -22;
    QTest::newRow("size row 0") << 5 << 15 << 0 << false << -15;
    QTest::newRow("size row 37") << 5 << 15 << 37 << false << 22;
    QTest::newRow("inanimate") << 5 << 15 << 15 << true << 4;
    // Location 12 (-10), speed/range 20 (-5), size 18 (+3) and inanimate (+4) give -8.
    QTest::newRow("everything") << 12 << 20 << 18 << true << -10 - 5 + 3 + 4;
    // The -100 for a location outside the table plus 4 for inanimate gives -96.
    QTest::newRow("no location") << -1 << 15 << 15 << true << -96;
  }

  void modifiers() {
    QFETCH(int, location);
    QFETCH(int, speedRange);
    QFETCH(int, size);
    QFETCH(bool, inanimate);
    QFETCH(int, modifier);
    QCOMPARE(AttackModifier(location, speedRange, size, inanimate), modifier);
  }

  void verdictText_data() {
    QTest::addColumn<int>("skill");
    QTest::addColumn<int>("roll");
    QTest::addColumn<bool>("shifted");
    QTest::addColumn<QString>("text");
    const QString marginCritical = Q(BuiltTexts().Text(10600));
    const QString rollCriticalFailure = Q(BuiltTexts().Text(10601));
    const QString criticalSuccess = Q(BuiltTexts().Text(10605));
    // Skill 10 against roll 12 gives Failure(-2). The shifted flag appends text 10603, but only to
    // a failure.
    QTest::newRow("ordinary failure") << 10 << 12 << false << Q(Failure(-2));
    QTest::newRow("ordinary failure, shifted")
        << 10 << 11 << true << Q(Failure(-1) + BuiltTexts().Text(10603));
    QTest::newRow("ordinary success, shifted flag ignored") << 10 << 7 << true << Q(Success(3));
    QTest::newRow("success at the skill") << 10 << 10 << false << Q(Success(0));
    QTest::newRow("18 against 17, shifted") << 17 << 18 << true << rollCriticalFailure;
    QTest::newRow("17 against 15, shifted") << 15 << 17 << true << rollCriticalFailure;
    // Missing by 10 (roll 10 against skill 0) gives the margin critical text 10600.
    QTest::newRow("margin critical, shifted") << 0 << 10 << true << marginCritical;
    QTest::newRow("4 against 3, shifted") << 3 << 4 << true << criticalSuccess;
    // A 3 is a critical success even against -100. A 4 is one against skills -5, 0 and 3, but a 5
    // against -5 is a margin critical.
    QTest::newRow("3 against -100") << -100 << 3 << false << criticalSuccess;
    QTest::newRow("4 against -5") << -5 << 4 << false << criticalSuccess;
    QTest::newRow("5 against -5") << -5 << 5 << false << marginCritical;
    QTest::newRow("4 against 0") << 0 << 4 << false << criticalSuccess;
    // Missing by 9 is still an ordinary failure, so the shift text is appended.
    QTest::newRow("9 against 0") << 0 << 9 << true << Q(Failure(-9) + BuiltTexts().Text(10603));
    QTest::newRow("6 against -100") << -100 << 6 << false << marginCritical;
  }

  void verdictText() {
    QFETCH(int, skill);
    QFETCH(int, roll);
    QFETCH(bool, shifted);
    QFETCH(QString, text);
    QCOMPARE(Q(AttackVerdictText(BuiltTexts(), skill, roll, shifted)), text);
  }

  void randomLocation_data() {
    QTest::addColumn<int>("roll");
    QTest::addColumn<int>("location");
    const int byRoll[16] = {0, 0, 1, 2, 3, 4, 5, 5, 5, 6, 7, 7, 8, 9, 10, 10};
    // A 3d6 sum picks a location from 0 to 10. For example, 3 and 4 give 0, 9 to 11 give 5, and 17
    // and 18 give 10.
    for (int roll = 3; roll <= 18; ++roll) QTest::addRow("3d6 = %d", roll) << roll << byRoll[roll - 3];
  }

  void randomLocation() {
    QFETCH(int, roll);
    QFETCH(int, location);
    ScriptedDice dice(FacesFor3d6(roll));
    // FacesFor3d6 scripts faces summing to the roll, and AllDrawn shows the location was chosen
    // from that roll and no other die.
    QCOMPARE(RandomHitLocation(dice), location);
    QVERIFY(dice.AllDrawn());
  }

  void criticalMissTable_data() {
    QTest::addColumn<int>("roll");
    QTest::addColumn<int>("text");
    // Rolls 3, 4 and 17 all give text 10700, and 8 to 10 all give 10705.
    const int byRoll[16] = {10700, 10700, 10701, 10702, 10703, 10704, 10705, 10705,
                            10705, 10704, 10706, 10707, 10708, 10709, 10700, 10710};
    for (int roll = 3; roll <= 18; ++roll) QTest::addRow("3d6 = %d", roll) << roll << byRoll[roll - 3];
  }

  void criticalMissTable() {
    QFETCH(int, roll);
    QFETCH(int, text);
    QCOMPARE(CriticalMissTextNumber(roll), text);
    ScriptedDice dice(FacesFor3d6(roll));
    // The result carries the 3d6 sum it rolled, as well as the text that sum chose.
    const TableRoll result = CriticalMissText(dice, BuiltTexts());
    QVERIFY(dice.AllDrawn());
    QCOMPARE(result.roll, roll);
    QCOMPARE(Q(result.text), Q(BuiltTexts().Text(text)));
  }

  // Each 3d6 row: the text at location 5, at locations 2-4 and 6-9, at every other
  // location, and on the special table used for location 1.
  void criticalHitTables_data() {
    QTest::addColumn<int>("roll");
    QTest::addColumn<int>("atLocation5");
    QTest::addColumn<int>("atGroup2To9");
    QTest::addColumn<int>("elsewhere");
    QTest::addColumn<int>("special");
    // Columns are in the order loc5, group, elsewhere, special. Only rolls 3, 8, 12, 14 and 18
    // differ between the first three. For example, roll 8 gives 11006 at location 5 and elsewhere,
    // but 11005 in group 2–9.
    const int rows[16][4] = {
        {11000, 11002, 11002, 10900}, {11001, 11001, 11001, 10901},  // 3, 4
        {11002, 11002, 11002, 10901}, {11003, 11003, 11003, 10902},  // 5, 6
        {11004, 11004, 11004, 10903}, {11006, 11005, 11006, 10904},  // 7, 8
        {11006, 11006, 11006, 10905}, {11006, 11006, 11006, 10905},  // 9, 10
        {11006, 11006, 11006, 10905}, {11006, 11005, 11006, 10906},  // 11, 12
        {11001, 11001, 11001, 10907}, {11006, 11007, 11006, 10908},  // 13, 14
        {11008, 11008, 11008, 10909}, {11003, 11003, 11003, 10909},  // 15, 16
        {11002, 11002, 11002, 10909}, {11000, 11002, 11002, 10909},  // 17, 18
    };
    for (int roll = 3; roll <= 18; ++roll) {
      const auto& row = rows[roll - 3];
      QTest::addRow("3d6 = %d", roll) << roll << row[0] << row[1] << row[2] << row[3];
    }
  }

  void criticalHitTables() {
    QFETCH(int, roll);
    QFETCH(int, atLocation5);
    QFETCH(int, atGroup2To9);
    QFETCH(int, elsewhere);
    QFETCH(int, special);
    QCOMPARE(SpecialCriticalHitTextNumber(roll), special);
    // The loop runs from one below the table to one past it. Both ends fall back on the elsewhere
    // column.
    for (int location = -1; location <= kHitLocationCount; ++location) {
      const int expected = location == 1                   ? special
                           : location == 5                 ? atLocation5
                           : InLocationGroup2To9(location) ? atGroup2To9
                                                           : elsewhere;
      QCOMPARE(CriticalHitTextNumber(location, roll), expected);
    }
  }

  void criticalHitTextIsComposed_data() {
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("roll");
    QTest::addColumn<QString>("text");
    const std::string join = BuiltTexts().Text(10301);
    // A composed critical hit text is the location's note text, join text 10301 and the table text
    // for the roll, in that order.
    QTest::newRow("location 5, 3") << 5 << 3 << Q(BuiltTexts().Text(10805) + join + BuiltTexts().Text(11000));
    QTest::newRow("location 1, 18") << 1 << 18
                                    << Q(BuiltTexts().Text(10801) + join + BuiltTexts().Text(10909));
    QTest::newRow("location 9, 14") << 9 << 14
                                    << Q(BuiltTexts().Text(10808) + join + BuiltTexts().Text(11007));
    QTest::newRow("location 19, 14") << 19 << 14
                                     << Q(BuiltTexts().Text(10814) + join + BuiltTexts().Text(11006));
    // A location outside the table shows "?" for its note and uses the elsewhere column: 11002 for
    // a 3.
    QTest::newRow("no location") << -1 << 3 << Q("?" + join + BuiltTexts().Text(11002));
  }

  void criticalHitTextIsComposed() {
    QFETCH(int, location);
    QFETCH(int, roll);
    QFETCH(QString, text);
    ScriptedDice dice(FacesFor3d6(roll));
    const TableRoll result = CriticalHitText(dice, BuiltTexts(), location);
    QVERIFY(dice.AllDrawn());
    QCOMPARE(result.roll, roll);
    QCOMPARE(Q(result.text), text);
  }
};

// QTEST_MAIN creates an application object before running the slots.
QTEST_MAIN(TestAttackRules)
#include "test_attack_rules.moc"
