// Damage rules: multiplier and cap tables, HT rolls, the notes of a hit with their
// wound effects (and exactly which dice they draw), and the damage calculation.
#include <QTest>

#include "core/rules/attack_rules.h"
#include "core/rules/damage_rules.h"
#include "support/built_texts.h"
#include "support/scripted_dice.h"
#include "textlib/text_library.h"

using namespace tavu;
using tavu::test::BuiltTexts;
using tavu::test::FacesFor3d6;
using tavu::test::ScriptedDice;

namespace {

// Short name for the multiplier value that LocationMultiplier returns for x1.5 and that
// CalculateDamage prints as " x 1.5".
constexpr int X15 = kOneAndAHalf;

// Dice faces for a series of 3d6 totals.
std::vector<std::int32_t> FacesFor(const QList<int>& totals) {
  // The three faces for each total are appended in order, so ScriptedDice hands them out as
  // consecutive 3d6 rolls. An empty list gives no faces.
  std::vector<std::int32_t> faces;
  for (const int total : totals) {
    const std::vector<std::int32_t> three = FacesFor3d6(total);
    faces.insert(faces.end(), three.begin(), three.end());
  }
  return faces;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }
// Fixes the damage type at 0 and HT at 10, so only the location and the total vary.
QList<int> Effects(DiceSource& dice, int location, std::int64_t total) {
  const std::vector<int> effects = WoundEffectTexts(dice, location, 0, total, 10);
  return QList<int>(effects.begin(), effects.end());
}

// Every WoundNotes result checked below begins with this location note.
QString Note(int location) { return Q(BuiltTexts().Text(LocationNoteText(location))); }

}  // namespace

class TestDamageRules : public QObject {
  Q_OBJECT

 private slots:
  // An expected multiplier of 0 means the hit gets none: this covers type 1 on location 16 and any
  // location or type outside the tables.
  void multipliers_data() {
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("multiplier");
    // Only type 3 is checked here, although the row name speaks of every type.
    QTest::newRow("brain x4 for every type") << 0 << 3 << 4;
    QTest::newRow("5 cutting x1.5") << 5 << 0 << X15;
    QTest::newRow("5 impaling x2") << 5 << 1 << 2;
    QTest::newRow("5 crushing x1") << 5 << 2 << 1;
    QTest::newRow("10 impaling x3") << 10 << 1 << 3;
    QTest::newRow("15 crushing x1.5") << 15 << 2 << X15;
    QTest::newRow("21 crushing x1.5") << 21 << 2 << X15;
    QTest::newRow("21 type 4 x1") << 21 << 4 << 1;
    QTest::newRow("16 impaling does nothing") << 16 << 1 << 0;
    QTest::newRow("18 cutting x3") << 18 << 0 << 3;
    QTest::newRow("22 impaling x2") << 22 << 1 << 2;
    // Location 23 is the first past the table, and -1 checks that negative indexes are also
    // rejected.
    QTest::newRow("location outside") << 23 << 0 << 0;
    QTest::newRow("type outside") << 5 << 5 << 0;
    QTest::newRow("negative location") << -1 << 0 << 0;
  }

  void multipliers() {
    QFETCH(int, location);
    QFETCH(int, type);
    QFETCH(int, multiplier);
    QCOMPARE(LocationMultiplier(location, type), multiplier);
  }

  // A cap of 0 means no cap. Locations 2, 3 and 0 are checked with every damage type because their
  // caps do not depend on type.
  void caps_data() {
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("ht");
    QTest::addColumn<int>("cap");
    for (int type = 0; type < kDamageTypeCount; ++type) {
      // HT 10 / 2 = 5, and 10 / 3 = 3 with the fraction dropped.
      QTest::addRow("2 takes HT/2, type %d", type) << 2 << type << 10 << 5;
      QTest::addRow("3 takes HT/3, type %d", type) << 3 << type << 10 << 3;
      QTest::addRow("0 has no cap, type %d", type) << 0 << type << 10 << 0;
    }
    QTest::newRow("5 impaling HT x1") << 5 << 1 << 10 << 10;
    QTest::newRow("5 type 4 HT x2") << 5 << 4 << 10 << 20;
    QTest::newRow("5 cutting no cap") << 5 << 0 << 10 << 0;
    QTest::newRow("5 crushing no cap") << 5 << 2 << 10 << 0;
    QTest::newRow("16 cutting HT x3") << 16 << 0 << 10 << 30;
    // Integer division: 11 / 3 = 3 and 11 / 2 = 5.
    QTest::newRow("3 with HT 11 drops the fraction") << 3 << 0 << 11 << 3;
    QTest::newRow("2 with HT 11 drops the fraction") << 2 << 0 << 11 << 5;
    // HT 12 x 2 = 24.
    QTest::newRow("22 type 4 HT x2") << 22 << 4 << 12 << 24;
    QTest::newRow("location outside") << 23 << 1 << 10 << 0;
    QTest::newRow("type outside") << 5 << 5 << 10 << 0;
  }

  void caps() {
    QFETCH(int, location);
    QFETCH(int, type);
    QFETCH(int, ht);
    QFETCH(int, cap);
    QCOMPARE(LocationCap(location, type, ht), cap);
  }

  // The roll fails when it is above the target. Beyond that, 18 fails even against 20, and 3 and 4
  // succeed even against HT 0 or -4.
  void htRoll_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("roll");
    QTest::addColumn<bool>("fails");
    QTest::newRow("at the target") << 10 << 10 << false;
    QTest::newRow("one over") << 10 << 11 << true;
    QTest::newRow("18 always fails") << 20 << 18 << true;
    QTest::newRow("17 against 16 fails by the margin") << 16 << 17 << true;
    QTest::newRow("17 against 20") << 20 << 17 << false;
    QTest::newRow("HT 0: 4 succeeds") << 0 << 4 << false;
    QTest::newRow("HT 0: 5 fails") << 0 << 5 << true;
    QTest::newRow("negative target: 3 succeeds") << -4 << 3 << false;
  }

  void htRoll() {
    QFETCH(int, target);
    QFETCH(int, roll);
    QFETCH(bool, fails);
    // Exactly one total is scripted, so AllDrawn shows that HTRollFails draws exactly one 3d6
    // roll.
    ScriptedDice dice(FacesFor3d6(roll));
    QCOMPARE(HTRollFails(dice, target), fails);
    QVERIFY(dice.AllDrawn());
  }

  // Each row lists the 3d6 totals the rule is given, all of which must be drawn and no
  // more, and the effect texts it adds.
  void woundEffects_data() {
    // The total is the damage dealt. Rolls are the 3d6 totals scripted in order, and effects are
    // the text numbers added in order.
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("ht");
    QTest::addColumn<QList<int>>("rolls");
    QTest::addColumn<QList<int>>("effects");
    using L = QList<int>;
    // At location 0 a total of 0 still draws an HT roll, but a negative total draws nothing.
    QTest::newRow("0: total 0 still rolls, failed") << 0 << 2 << 0 << 10 << L{11} << L{10306};
    QTest::newRow("0: total 0 still rolls, made") << 0 << 2 << 0 << 10 << L{10} << L{};
    QTest::newRow("0: total -1 rolls nothing") << 0 << 2 << -1 << 10 << L{} << L{};
    // With HT 10, a total of 6 is above 5, so 10306 is added even on a roll of 3; the roll is
    // still drawn.
    QTest::newRow("0: over HT/2 whatever the roll") << 0 << 0 << 6 << 10 << L{3} << L{10306};
    // A total of 4 is above HT/3 = 3, so the roll decides: a made roll adds 10307 and a failed one
    // adds 10306.
    QTest::newRow("0: over HT/3, made") << 0 << 0 << 4 << 10 << L{10} << L{10307};
    QTest::newRow("0: over HT/3, failed") << 0 << 0 << 4 << 10 << L{11} << L{10306};
    QTest::newRow("0: at HT/3, made") << 0 << 0 << 3 << 10 << L{10} << L{};
    // These match the htRoll rows: against HT 0, a roll of 4 is made and a roll of 5 fails.
    QTest::newRow("0: HT 0, 4 succeeds") << 0 << 0 << 0 << 0 << L{4} << L{};
    QTest::newRow("0: HT 0, 5 fails") << 0 << 0 << 0 << 0 << L{5} << L{10306};
    QTest::newRow("1: failed") << 1 << 1 << 1 << 10 << L{12} << L{10306};
    QTest::newRow("1: made") << 1 << 1 << 30 << 10 << L{9} << L{};
    QTest::newRow("1: HT 0, 3 succeeds") << 1 << 0 << 2 << 0 << L{3} << L{};
    // Locations 2, 3, 7 and 8 draw no dice. They add 10308 once the total is above HT/2 (2 and 7)
    // or above HT/3 (3 and 8). For location 7, HT 11 / 2 = 5, and 6 is above it.
    QTest::newRow("2: at HT/2") << 2 << 0 << 5 << 10 << L{} << L{};
    QTest::newRow("2: over HT/2") << 2 << 0 << 6 << 10 << L{} << L{10308};
    QTest::newRow("7: over HT/2") << 7 << 1 << 6 << 11 << L{} << L{10308};
    QTest::newRow("8: at HT/3") << 8 << 2 << 3 << 10 << L{} << L{};
    QTest::newRow("8: over HT/3") << 8 << 2 << 4 << 10 << L{} << L{10308};
    QTest::newRow("3: over HT/3") << 3 << 4 << 4 << 11 << L{} << L{10308};
    // Location 10 rolls only for crushing damage; cutting draws nothing even at a total of 20.
    QTest::newRow("10: crushing, failed") << 10 << 2 << 1 << 10 << L{11} << L{10306};
    QTest::newRow("10: crushing, made") << 10 << 2 << 1 << 10 << L{10} << L{};
    QTest::newRow("10: cutting never rolls") << 10 << 0 << 20 << 10 << L{} << L{};
    QTest::newRow("21: crushing, failed") << 21 << 2 << 0 << 10 << L{18} << L{10306};
    QTest::newRow("21: impaling never rolls") << 21 << 1 << 20 << 10 << L{} << L{};
    // Locations 11 and 12 add 10309 from a total of 3 up without rolling, and add nothing at 2.
    QTest::newRow("11: total 2") << 11 << 1 << 2 << 10 << L{} << L{};
    QTest::newRow("11: total 3") << 11 << 1 << 3 << 10 << L{} << L{10309};
    QTest::newRow("12: total 3") << 12 << 0 << 3 << 10 << L{} << L{10309};
    // At location 13 the first roll is against HT 10. If it fails, 10306 is added and no more dice
    // are drawn.
    QTest::newRow("13: first roll failed stops") << 13 << 2 << 4 << 10 << L{11} << L{10306};
    // After a made first roll, three follow-up rolls are all drawn. With total 4 and HT 10, the
    // pass marks are 9, 14 and 5: rolls of 10, 15 and 6 fail them. Each failed follow-up adds one
    // text, in the order 10307, 10310, 10311.
    QTest::newRow("13: every follow-up failed")
        << 13 << 2 << 4 << 10 << L{10, 10, 15, 6} << L{10307, 10310, 10311};
    QTest::newRow("13: every follow-up made") << 13 << 2 << 4 << 10 << L{10, 9, 14, 5} << L{};
    // With a total of 20 the fourth roll of 4 is still made, since 4 succeeds even against HT 0.
    QTest::newRow("13: last target held at 3") << 13 << 2 << 20 << 10 << L{10, 9, 14, 4} << L{};
    // At location 14, after a made first roll, one more roll is drawn against the harder of HT - 2
    // and HT - total. With total 1 that is 8, so 9 fails; with total 5 it is 5, so 6 fails.
    QTest::newRow("14: first roll failed stops") << 14 << 1 << 1 << 10 << L{11} << L{10306};
    QTest::newRow("14: HT-2 is the harder, failed") << 14 << 1 << 1 << 10 << L{10, 9} << L{10307};
    QTest::newRow("14: HT-2 is the harder, made") << 14 << 1 << 1 << 10 << L{10, 8} << L{};
    QTest::newRow("14: HT-total is the harder") << 14 << 1 << 5 << 10 << L{10, 6} << L{10307};
    // Cutting damage at location 15 adds 10307 once the total reaches HT, and rolls only when the
    // total is above HT; a failed roll adds 10312 instead of 10307.
    QTest::newRow("15: cutting over HT, failed") << 15 << 0 << 11 << 10 << L{11} << L{10312};
    QTest::newRow("15: cutting over HT, made") << 15 << 0 << 11 << 10 << L{10} << L{10307};
    QTest::newRow("15: cutting at HT never rolls") << 15 << 0 << 10 << 10 << L{} << L{10307};
    // Crushing damage at location 15 rolls once the total is above HT/3 = 3. It adds 10307 either
    // way, and 10313 after it on a failed roll.
    QTest::newRow("15: crushing, failed") << 15 << 2 << 4 << 10 << L{11} << L{10307, 10313};
    QTest::newRow("15: crushing, made") << 15 << 2 << 4 << 10 << L{10} << L{10307};
    QTest::newRow("15: crushing at HT/3") << 15 << 2 << 3 << 10 << L{} << L{};
    QTest::newRow("15: impaling never rolls") << 15 << 1 << 30 << 10 << L{} << L{10307};
    // Impaling damage at location 20 rolls only from 3 x HT = 30 up, and adds 10314 on a failure.
    // Type 3 behaves the same way, while types 0, 2 and 4 draw nothing even at 60.
    QTest::newRow("20: impaling under 3 x HT") << 20 << 1 << 29 << 10 << L{} << L{};
    QTest::newRow("20: impaling at 3 x HT, failed") << 20 << 1 << 30 << 10 << L{11} << L{10314};
    QTest::newRow("20: impaling at 3 x HT, made") << 20 << 1 << 30 << 10 << L{10} << L{};
    QTest::newRow("20: type 3, failed") << 20 << 3 << 30 << 10 << L{17} << L{10314};
    for (const int type : {0, 2, 4})
      QTest::addRow("20: type %d never rolls", type) << 20 << type << 60 << 10 << L{} << L{};
    QTest::newRow("22: first roll failed stops") << 22 << 0 << 4 << 10 << L{11} << L{10306};
    // Location 22 follows location 13's pattern with harder follow-ups: with total 4 and HT 10 the
    // pass marks are 6, 11 and 4.
    QTest::newRow("22: every follow-up failed")
        << 22 << 0 << 4 << 10 << L{10, 7, 12, 5} << L{10307, 10310, 10311};
    QTest::newRow("22: every follow-up made") << 22 << 0 << 4 << 10 << L{10, 6, 11, 4} << L{};
    // These locations neither roll nor add effects, even at a total of 40.
    for (const int location : {5, 16, 17, 18, 19})
      QTest::addRow("%d: never rolls", location) << location << 0 << 40 << 10 << L{} << L{};
  }

  void woundEffects() {
    QFETCH(int, location);
    QFETCH(int, type);
    QFETCH(int, total);
    QFETCH(int, ht);
    QFETCH(QList<int>, rolls);
    QFETCH(QList<int>, effects);
    ScriptedDice dice(FacesFor(rolls));
    const std::vector<int> added = WoundEffectTexts(dice, location, type, total, ht);
    QCOMPARE(QList<int>(added.begin(), added.end()), effects);
    // Every scripted roll must have been used, so a rule that draws fewer dice than expected also
    // fails this test.
    QVERIFY(dice.AllDrawn());
  }

  // Location 5 has no wound effect, so its notes show knockback and excess alone.
  void knockbackAndExcess_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("excess");
    QTest::addColumn<QString>("expected");
    // Knockback shows as text 10315 followed by the number, and excess as text 10305 followed by
    // the number.
    const QString knockback = Q(BuiltTexts().Text(10315));
    const QString excess = Q(BuiltTexts().Text(10305));
    // The rows fit one knockback per full 8 points of total: 7 gives 0, 8 and 15 give 1, 16 and 20
    // give 2. Types 1, 3 and 4 give none even at 40.
    QTest::newRow("7 knocks nothing back") << 0 << 7 << 0 << Note(5);
    QTest::newRow("8 cutting: 1") << 0 << 8 << 0 << Note(5) + knockback + "1";
    QTest::newRow("15 crushing: 1") << 2 << 15 << 0 << Note(5) + knockback + "1";
    QTest::newRow("16 crushing: 2") << 2 << 16 << 0 << Note(5) + knockback + "2";
    QTest::newRow("40 impaling: none") << 1 << 40 << 0 << Note(5);
    QTest::newRow("40 type 3: none") << 3 << 40 << 0 << Note(5);
    QTest::newRow("40 type 4: none") << 4 << 40 << 0 << Note(5);
    // An excess of 0 adds nothing. When both appear, knockback comes before excess.
    QTest::newRow("excess 5") << 1 << 20 << 5 << Note(5) + excess + "5";
    QTest::newRow("knockback then excess") << 2 << 20 << 10 << Note(5) + knockback + "2" + excess + "10";
  }

  void knockbackAndExcess() {
    QFETCH(int, type);
    QFETCH(int, total);
    QFETCH(int, excess);
    QFETCH(QString, expected);
    // No faces are scripted, so the test expects location 5 to draw no dice.
    ScriptedDice noDice{};
    QCOMPARE(Q(WoundNotes(noDice, BuiltTexts(), 5, type, total, excess, 10)), expected);
  }

  void noteAlone_data() {
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("type");
    // The type cycles through every damage type as the location rises. Total, excess and HT of -1
    // leave only the location note.
    for (int location = 0; location < kHitLocationCount; ++location)
      QTest::addRow("location %d", location) << location << location % kDamageTypeCount;
  }

  void noteAlone() {
    QFETCH(int, location);
    QFETCH(int, type);
    ScriptedDice noDice{};
    QCOMPARE(Q(WoundNotes(noDice, BuiltTexts(), location, type, -1, -1, -1)), Note(location));
  }

  void notesJoinEveryPiece() {
    // Location 0, crushing, total 8, excess 3, HT 10. The pieces come in the order note, knockback
    // 1, excess 3, effect. Since 8 is above HT/2 = 5, the effect is 10306 whatever the roll, but
    // the scripted 12 must still be drawn.
    ScriptedDice dice(FacesFor3d6(12));
    const QString expected = Note(0) + Q(BuiltTexts().Text(10315)) + "1" + Q(BuiltTexts().Text(10305)) + "3" +
                             Q(BuiltTexts().Text(10306));
    QCOMPARE(Q(WoundNotes(dice, BuiltTexts(), 0, 2, 8, 3, 10)), expected);
    QVERIFY(dice.AllDrawn());
  }

  void unknownLocationNotes() {
    // An unknown location gets the note "?" and draws no dice. The excess is shown with total -1,
    // but with total 16 and HT 10 the result is "?" alone.
    ScriptedDice noDice{};
    QCOMPARE(Q(WoundNotes(noDice, BuiltTexts(), 23, 0, -1, 4, -1)),
             QString("?") + Q(BuiltTexts().Text(10305)) + "4");
    QCOMPARE(Q(WoundNotes(noDice, BuiltTexts(), 23, 0, 16, 4, 10)), QString("?"));
  }

  // Line is the working shown to the user. Stopped means the category is CriticalFailure rather
  // than Normal.
  void calculation_data() {
    QTest::addColumn<int>("rolled");
    QTest::addColumn<int>("dr");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("cap");
    QTest::addColumn<bool>("flaming");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("excess");
    QTest::addColumn<bool>("stopped");
    // (9 - 3) = 6, and 6 x 1.5 = 9.
    QTest::newRow("x1.5 through DR") << 9 << 3 << X15 << 0 << false << " (9 - 3) x 1.5 = 9" << 9 << 0
                                     << false;
    // The flaming bonus of 2 is added after the multiplier: 9 + 2 = 11.
    QTest::newRow("x1.5 and flaming")
        << 9 << 3 << X15 << 0 << true << " (9 - 3) x 1.5 + 2 = 11" << 11 << 0 << false;
    // (12 - 2) x 2 = 20 is cut to the cap of 10, and the excess of 10 is shown as "10 + 10".
    QTest::newRow("capped") << 12 << 2 << 2 << 10 << false << " (12 - 2) x 2 = 10 + 10" << 10 << 10 << false;
    // The bonus is added before the cap: 8 + 2 = 10, which becomes 5 with 5 left over.
    QTest::newRow("flaming then capped")
        << 8 << 0 << 1 << 5 << true << " 8 x 1 + 2 = 5 + 5" << 5 << 5 << false;
    QTest::newRow("at the cap") << 5 << 0 << 1 << 5 << false << " 5 x 1 = 5" << 5 << 0 << false;
    // When DR exceeds the roll, the line stops at the subtraction: there is no multiplier and no
    // bonus, and the hit counts as stopped. DR exactly equal to the roll gives 0 and does not
    // count as stopped.
    QTest::newRow("DR stops it, no bonus") << 3 << 5 << 2 << 0 << true << " 3 - 5 = -2" << -2 << 0 << true;
    QTest::newRow("DR stops exactly") << 5 << 5 << 2 << 0 << true << " 5 - 5 = 0" << 0 << 0 << false;
    QTest::newRow("no damage of that type") << 7 << 0 << 0 << 0 << false << " 7 x 0 = 0" << 0 << 0 << false;
    // 5 x 1.5 = 7.5 is truncated to 7.
    QTest::newRow("x1.5 drops the fraction")
        << 5 << 0 << X15 << 0 << false << " 5 x 1.5 = 7" << 7 << 0 << false;
    QTest::newRow("brain x4") << 6 << 1 << 4 << 0 << false << " (6 - 1) x 4 = 20" << 20 << 0 << false;
    // With no DR the line shows the roll alone. A negative roll is not multiplied, gets no bonus
    // and counts as stopped.
    QTest::newRow("nothing rolled") << 0 << 0 << 2 << 0 << false << " 0 = 0" << 0 << 0 << false;
    QTest::newRow("negative roll, no DR") << -3 << 0 << 2 << 0 << true << " -3 = -3" << -3 << 0 << true;
  }

  void calculation() {
    QFETCH(int, rolled);
    QFETCH(int, dr);
    QFETCH(int, multiplier);
    QFETCH(int, cap);
    QFETCH(bool, flaming);
    QFETCH(QString, line);
    QFETCH(int, damage);
    QFETCH(int, excess);
    QFETCH(bool, stopped);
    const DamageCalculation result = CalculateDamage({rolled, dr, multiplier, cap, flaming});
    QCOMPARE(Q(result.line), line);
    QCOMPARE(result.damage, std::int64_t{damage});
    QCOMPARE(result.excess, std::int64_t{excess});
    // The total is checked as damage plus excess in every row.
    QCOMPARE(result.total, std::int64_t{damage} + excess);
    QCOMPARE(result.category == ResultCategory::CriticalFailure, stopped);
    QCOMPARE(result.category == ResultCategory::Normal, !stopped);
  }

  // Rolls near the integer limits are worked out without overflow.
  void hugeRollsStayExact() {
    // INT32_MAX x 4 + 2 needs more than 32 bits, so damage is checked as a 64-bit value.
    const DamageCalculation result = CalculateDamage({INT32_MAX, 0, 4, 0, true});
    QCOMPARE(result.damage, std::int64_t{INT32_MAX} * 4 + 2);
    ScriptedDice dice(FacesFor3d6(11));
    // At location 22 that total fails on the first roll of 11, so only 10306 is added.
    QCOMPARE(Effects(dice, 22, result.total), QList<int>{10306});
    // Add appends to the same script: 6 + 3 + 1 = 10 makes the first roll, and three rolls of 18
    // fail every follow-up.
    dice.Add({6, 3, 1, 6, 6, 6, 6, 6, 6, 6, 6, 6});
    QCOMPARE(Effects(dice, 22, result.total), (QList<int>{10307, 10310, 10311}));
    QVERIFY(dice.AllDrawn());
  }
};

QTEST_MAIN(TestDamageRules)
#include "test_damage_rules.moc"
