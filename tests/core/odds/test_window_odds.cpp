// The odds each window shows, against figures known from counting the dice by hand.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <climits>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/odds/attack_odds.h"
#include "core/odds/check_odds.h"
#include "core/odds/contest_odds.h"
#include "core/odds/defence_odds.h"
#include "core/odds/line_odds.h"
#include "core/odds/percent_text.h"
#include "core/odds/reaction_odds.h"
#include "core/rules/attack_rules.h"
#include "core/rules/damage_rules.h"
#include "core/rules/defence_rules.h"
#include "support/built_texts.h"
#include "textlib/text_format.h"
#include "textlib/text_library.h"

using namespace tavu;

namespace {

// An absolute tolerance; every figure here is a small count divided by 216 or 6 or the like.
constexpr double kEpsilon = 1e-12;

bool Near(double a, double b) { return std::abs(a - b) < kEpsilon; }

QString Percent(double chance) { return QString::fromStdString(PercentText(chance)); }

// Multiplier and cap come from the rule functions for that location and type; ht reaches only the
// cap.
DamageInput DamageAt(int location, int type, int ht, int dr, bool flamingIcy = false) {
  DamageInput input;
  input.multiplier = LocationMultiplier(location, type);
  input.cap = LocationCap(location, type, ht);
  input.dr = dr;
  input.flamingIcy = flamingIcy;
  return input;
}

// Location and damage type numbers as the rule functions take them; rows elsewhere use 0 for
// cutting, 1 for impaling and 16 for the location where impaling does nothing.
constexpr int kTorso = 5;
constexpr int kCrushing = 2;

}  // namespace

class TestWindowOdds : public QObject {
  Q_OBJECT

 private slots:
  // 3d6 at or under 10, 12 and 16; at 16 a 17 is an ordinary failure and 5 and 6 are critical.
  void check_knownChances_data() {
    QTest::addColumn<int>("skill");
    QTest::addColumn<QString>("success");
    QTest::addColumn<int>("criticalSuccessWays");
    QTest::addColumn<int>("criticalFailureWays");
    // Critical success counts out of 216: 3 and 4 make 1 + 3 = 4 ways, a critical 5 adds 6 for 10,
    // and a critical 6 adds 10 more for 20.
    QTest::newRow("skill 10") << 10 << "50.0%" << 4 << 4;
    QTest::newRow("skill 12") << 12 << "74.1%" << 4 << 4;
    QTest::newRow("skill 15: 5 is critical") << 15 << "95.4%" << 10 << 4;
    // From skill 16 only an 18 is a critical failure: 1 way, where 17 and 18 make 4.
    QTest::newRow("skill 16: 5 and 6 critical, 17 fails") << 16 << "98.1%" << 20 << 1;
    QTest::newRow("skill 17: 17 succeeds") << 17 << "99.5%" << 20 << 1;
    // Totals of 13 .. 18 fail by 10 against skill 3: 21 + 15 + 10 + 6 + 3 + 1 = 56 ways; only 3
    // and 4 succeed, 4/216 = 1.9%.
    QTest::newRow("skill 3: 13 up fails by the margin") << 3 << "1.9%" << 4 << 56;
  }
  void check_knownChances() {
    QFETCH(int, skill);
    QFETCH(QString, success);
    QFETCH(int, criticalSuccessWays);
    QFETCH(int, criticalFailureWays);
    const CheckOdds odds = OddsOfCheck(skill);
    QCOMPARE(Percent(odds.success), success);
    QVERIFY(Near(odds.criticalSuccess, criticalSuccessWays / 216.0));
    QVERIFY(Near(odds.criticalFailure, criticalFailureWays / 216.0));
    // Success and failure cover every roll between them.
    QVERIFY(Near(odds.success + odds.failure, 1));
  }

  void check_lineFillsItsTemplateInOrder() {
    // The template is read from the built library, so the test checks the order of the figures
    // rather than the wording.
    const std::string expected =
        FormatText(test::BuiltTexts().Text(17001), {"50.0%", "1.9%", "50.0%", "1.9%"});
    QCOMPARE(CheckOddsText(test::BuiltTexts(), OddsOfCheck(10)), expected);
  }

  void quickContest_equalSkillsAreEvenAndFollowTheMargins() {
    const QuickContestOdds even = OddsOfQuickContest(10, 10);
    QCOMPARE(even.leftWins, even.rightWins);
    // Equal margins need equal rolls: the sum of the squares of the 3d6 counts.
    QVERIFY(Near(even.tie, 4332.0 / 46656));
    QVERIFY(Near(even.leftWins + even.rightWins + even.tie, 1));
    // The crowns follow the margins alone: skill 20 against 10 wins whenever its roll is
    // less than 10 above the other's, critical failure or not.
    const QuickContestOdds uneven = OddsOfQuickContest(20, 10);
    const QuickContestOdds mirrored = OddsOfQuickContest(10, 20);
    // Swapping the two sides swaps their chances exactly.
    QCOMPARE(uneven.leftWins, mirrored.rightWins);
    QVERIFY(uneven.leftWins > 0.99);
  }

  void regularContest_endsAddUpToCertainty_data() {
    QTest::addColumn<int>("skill1");
    QTest::addColumn<int>("skill2");
    // Both ends of the scale, equal pairs and near pairs.
    for (const auto& [a, b] : {std::pair{10, 10}, {3, 30}, {12, 9}, {30, 30}, {3, 3}, {16, 17}})
      QTest::addRow("%d against %d", a, b) << a << b;
  }
  void regularContest_endsAddUpToCertainty() {
    QFETCH(int, skill1);
    QFETCH(int, skill2);
    const RegularContestOdds odds = OddsOfRegularContest(skill1, skill2);
    // A round is won by either side or played again; repeated rounds leave only the two final
    // ends.
    QVERIFY(Near(odds.leftRound + odds.rightRound + odds.again, 1));
    QVERIFY(Near(odds.leftInTheEnd + odds.rightInTheEnd, 1));
    QVERIFY(odds.leftInTheEnd > 0 && odds.rightInTheEnd > 0);  // an 18 always fails, a 3 always succeeds
    if (skill1 == skill2) QCOMPARE(odds.leftInTheEnd, odds.rightInTheEnd);
  }

  void regularContest_oneRoundAtTen() {
    // Each side succeeds on half the rolls: a round is decided a quarter of the time each way.
    const RegularContestOdds odds = OddsOfRegularContest(10, 10);
    QVERIFY(Near(odds.leftRound, 0.25));
    QVERIFY(Near(odds.again, 0.5));
    QVERIFY(Near(odds.leftInTheEnd, 0.5));
  }

  void attack_knownChances_data() {
    QTest::addColumn<int>("aimed");
    QTest::addColumn<int>("skill");
    QTest::addColumn<double>("hit");
    QTest::addColumn<double>("otherLocation");
    QTest::addColumn<double>("criticalMiss");
    // A miss by 1 is a roll of skill + 1: 11 at 10 comes 27 times in 216.
    QTest::newRow("torso strikes itself") << 5 << 10 << 108 / 216.0 << 0.0 << 4 / 216.0;
    QTest::newRow("brain strikes the torso") << 0 << 10 << 108 / 216.0 << 27 / 216.0 << 4 / 216.0;
    QTest::newRow("arm by a die, always elsewhere") << 16 << 10 << 108 / 216.0 << 27 / 216.0 << 4 / 216.0;
    // An 18 against 17 is a critical miss and still strikes elsewhere.
    QTest::newRow("critical near miss") << 0 << 17 << 215 / 216.0 << 1 / 216.0 << 1 / 216.0;
    // Skill 0 and below: only 3 and 4 hit, and 5 fails by 10 against -5.
    QTest::newRow("far below the scale") << 0 << -5 << 4 / 216.0 << 0.0 << 212 / 216.0;
    // With no location aimed, nothing strikes another location however near the miss.
    QTest::newRow("no location selected") << -1 << -90 << 4 / 216.0 << 0.0 << 212 / 216.0;
  }
  void attack_knownChances() {
    QFETCH(int, aimed);
    QFETCH(int, skill);
    QFETCH(double, hit);
    QFETCH(double, otherLocation);
    QFETCH(double, criticalMiss);
    const AttackOdds odds = OddsOfAttack(aimed, skill);
    QVERIFY(Near(odds.hit, hit));
    QVERIFY(Near(odds.otherLocation, otherLocation));
    QVERIFY(Near(odds.criticalMiss, criticalMiss));
    // The critical hit counts follow the check's: 4 ways, 10 from skill 15, 20 from skill 16.
    QVERIFY(Near(odds.criticalHit, (skill >= 16 ? 20 : skill >= 15 ? 10 : 4) / 216.0));
  }

  // The defence's own rule: 17 always fails critically, and retreat counts.
  void defence_knownChances_data() {
    QTest::addColumn<int>("dbp");
    QTest::addColumn<bool>("retreat");
    QTest::addColumn<double>("success");
    QTest::newRow("dodge 10") << 10 << false << 108 / 216.0;
    // 181 of 216 is the count of rolls of 13 or less, three above the plain dodge.
    QTest::newRow("dodge 10 and retreat") << 10 << true << 181 / 216.0;
    // 212/216 is every roll but 17 and 18, since 17 always fails.
    QTest::newRow("total 20") << 20 << false << 212 / 216.0;
    QTest::newRow("total 0: 3 and 4 only") << 0 << false << 4 / 216.0;
  }
  void defence_knownChances() {
    QFETCH(int, dbp);
    QFETCH(bool, retreat);
    QFETCH(double, success);
    DefenceInputs inputs;
    inputs.dbp = dbp;
    inputs.retreatBonus = RetreatBonus(retreat);
    const DefenceOdds odds = OddsOfDefence(inputs);
    QVERIFY(Near(odds.success, success));
    // 17 and 18 fail critically whatever the total or retreat.
    QVERIFY(Near(odds.criticalFailure, 4 / 216.0));
  }

  // Every adjustment the field (-20 .. 20) and the number picker (-21 .. 21) can set.
  void reaction_bandsAlwaysAddUpToCertainty() {
    for (int adjustment = -21; adjustment <= 21; ++adjustment) {
      const ReactionOdds odds = OddsOfReaction(adjustment);
      double all = 0;
      // Each band's chance; all bands together must be certain at every adjustment.
      for (const double chance : odds) all += chance;
      QVERIFY2(Near(all, 1), qPrintable(QString::number(adjustment)));
    }
  }

  void reaction_knownBands() {
    const ReactionOdds none = OddsOfReaction(0);
    // Unadjusted, neither 0 or less nor 19 or more can happen.
    QCOMPARE(none.front(), 0.0);
    QCOMPARE(none.back(), 0.0);
    // 10, 11 and 12 come 27 + 27 + 25 = 79 times in 216.
    QVERIFY(Near(none[ReactionBandIndex(10)], 79 / 216.0));  // 10 .. 12
    QVERIFY(Near(OddsOfReaction(-21)[0], 1.0));
    QVERIFY(Near(OddsOfReaction(16)[7], 1.0));
    // The largest int still lands wholly in the top band, with no overflow.
    QVERIFY(Near(OddsOfReaction(INT_MAX)[7], 1.0));
    const std::string expected =
        FormatText(test::BuiltTexts().Text(17006), {test::BuiltTexts().Text(11303), "36.6%"});
    QCOMPARE(ReactionBandOddsText(test::BuiltTexts(), none, 11), expected);
  }

  void expression_rangeAndMean_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<double>("mean");
    // 2 .. 12 plus 1 is 3 .. 13, mean 7 + 1 = 8.
    QTest::newRow("2d+1") << "2d+1" << 3 << 13 << 8.0;
    QTest::newRow("1d-5") << "1d-5" << -4 << 1 << -1.5;
    QTest::newRow("no dice") << "0d+3" << 3 << 3 << 3.0;
    // The number after d is added, not a die size: 2d6 is 2 .. 12 plus 6, 8 .. 18.
    QTest::newRow("the number after d is the adder") << "2d6" << 8 << 18 << 13.0;
    QTest::newRow("largest allowed") << "1000d" << 1000 << 6000 << 3500.0;
    // Totals above INT_MAX are held there, so lowest, highest and mean all come out as INT_MAX.
    QTest::newRow("held within 32 bits") << "1d+2147483647" << 2147483647 << 2147483647 << 2147483647.0;
  }
  void expression_rangeAndMean() {
    QFETCH(QString, line);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(double, mean);
    const auto odds = OddsOfExpression(line.toStdString());
    QVERIFY(odds.has_value());
    QCOMPARE(odds->lowest, lowest);
    QCOMPARE(odds->highest, highest);
    // Relative tolerance, since a mean near INT_MAX cannot meet an absolute one.
    QVERIFY(std::abs(odds->mean - mean) <= 1e-12 * std::max(1.0, std::abs(mean)));
  }

  void lineWithoutDice_hasNoOdds() {
    // An empty line, no d, no count before d, a leading space, and 1001 dice, one over the 1000
    // the largest line allows.
    for (const char* line : {"", "2x+1", "d6", " 2d", "1001d"}) {
      QVERIFY2(!OddsOfExpression(line), line);
      // The damage odds refuse the same lines as the expression odds.
      QVERIFY2(!OddsOfDamage(line, DamageAt(kTorso, kCrushing, 10, 0)), line);
    }
  }

  void damage_knownFigures_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("dr");
    QTest::addColumn<bool>("flamingIcy");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("through");
    QTest::addColumn<int>("highest");
    // Crushing to the torso at DR 0: 1 .. 12 all get through, mean 7.
    QTest::newRow("2d crushing") << "2d" << kTorso << kCrushing << 0 << false << 7.0 << 1.0 << 12;
    // 1d-5 gets through only on a 6, and DR's leftovers are no damage.
    QTest::newRow("1d-5") << "1d-5" << kTorso << kCrushing << 0 << false << 1 / 6.0 << 1 / 6.0 << 1;
    // Cutting x1.5 drops the fraction: 1, 3, 4, 6, 7, 9.
    QTest::newRow("1d cutting") << "1d" << kTorso << 0 << 0 << false << 5.0 << 1.0 << 9;
    // DR 3 stops 1 to 3; flaming adds 2 to 4, 5, 6 through: 3, 4, 5.
    QTest::newRow("1d through DR 3, flaming") << "1d" << kTorso << kCrushing << 3 << true << 2.0 << 0.5 << 5;
    // Impaling x2 capped at HT 10: 3d6 of 3 and 4 give 6 and 8, 5 and up give 10.
    QTest::newRow("3d impaling capped")
        << "3d" << kTorso << 1 << 0 << false << (6 * 1 + 8 * 3 + 10 * 212) / 216.0 << 1.0 << 10;
    // Impaling does nothing to a hand-held weapon (x0) unless flaming.
    QTest::newRow("x0") << "2d" << 16 << 1 << 0 << false << 0.0 << 0.0 << 0;
  }
  void damage_knownFigures() {
    QFETCH(QString, line);
    QFETCH(int, location);
    QFETCH(int, type);
    QFETCH(int, dr);
    QFETCH(bool, flamingIcy);
    QFETCH(double, mean);
    QFETCH(double, through);
    QFETCH(int, highest);
    const auto odds = OddsOfDamage(line.toStdString(), DamageAt(location, type, 10, dr, flamingIcy));
    QVERIFY(odds.has_value());
    QVERIFY(std::abs(odds->meanDamage - mean) < 1e-9);
    QVERIFY(Near(odds->anyThrough, through));
    // The ends are compared exactly, since anything short of 1.0 or above 0.0 would print
    // differently.
    if (through == 1.0 || through == 0.0) QCOMPARE(odds->anyThrough, through);  // shown as 100.0% or 0.0%
    QCOMPARE(odds->highest, std::int64_t{highest});
  }

  // Chances too small for a double still read as possible, and never as certain.
  void damage_farEndsOfTheLargestLine() {
    // DR 5999 lets only the top total of 6000 through, as 1 damage, in one outcome out of 6^1000;
    // the chance must still read as possible.
    const auto onlyTheTop = OddsOfDamage("1000d", DamageAt(kTorso, kCrushing, 10, 5999));
    QCOMPARE(onlyTheTop->highest, std::int64_t{1});
    QCOMPARE(QString::fromStdString(PercentText(onlyTheTop->anyThrough)), QStringLiteral("<0.1%"));
    // DR 1000 stops only the lowest total, yet the chance must not read as certain.
    const auto allButTheBottom = OddsOfDamage("1000d", DamageAt(kTorso, kCrushing, 10, 1000));
    QCOMPARE(QString::fromStdString(PercentText(allButTheBottom->anyThrough)), QStringLiteral(">99.9%"));
  }

  void damage_lineFillsItsTemplateInOrder() {
    const auto odds = OddsOfDamage("2d", DamageAt(kTorso, kCrushing, 10, 0));
    // Mean as one decimal, the chance of any damage, and the highest damage, in that order.
    QCOMPARE(DamageOddsText(test::BuiltTexts(), *odds),
             FormatText(test::BuiltTexts().Text(17007), {"7.0", "100.0%", std::int64_t{12}}));
    const auto other = OddsOfExpression("1d-5");
    // Lowest, highest, then the mean as one decimal.
    QCOMPARE(ExpressionOddsText(test::BuiltTexts(), *other),
             FormatText(test::BuiltTexts().Text(17008), {std::int64_t{-4}, std::int64_t{1}, "-1.5"}));
  }

  // The odds are written the way the text library's language writes numbers: the
  // language its version resource states.
  void oddsText_inTheLibrarysLanguage_data() {
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("half");
    QTest::addColumn<QString>("mean");
    // Each library file sits beside the built English one.
    QTest::newRow("English") << "tavu.dll"
                             << "50.0%"
                             << "10.5";
    QTest::newRow("German") << "tavu-de.dll" << QStringLiteral("50,0\u00a0%") << "10,5";
    QTest::newRow("Brazilian Portuguese") << "tavu-pt-BR.dll"
                                          << "50,0%"
                                          << "10,5";
  }
  void oddsText_inTheLibrarysLanguage() {
    QFETCH(QString, library);
    QFETCH(QString, half);
    QFETCH(QString, mean);
    // The file is looked for in the directory of the built English library.
    QFile file(QFileInfo(test::BuiltTextLibraryPath()).dir().filePath(library));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    // The whole file is handed over as bytes; the library's language comes from its own version
    // resource.
    const std::unique_ptr<TextLibrary> texts =
        TextLibrary::FromBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    // At skill 10 the check succeeds half the time, so the line must hold 50% in the library's way
    // of writing it.
    const QString check = QString::fromStdString(CheckOddsText(*texts, OddsOfCheck(10)));
    QVERIFY2(check.contains(half), qPrintable(check));
    // 3d has mean 10.5, the decimal the line must write in the library's way.
    const std::optional<ExpressionOdds> line = OddsOfExpression("3d");
    QVERIFY(line.has_value());
    const QString expression = QString::fromStdString(ExpressionOddsText(*texts, *line));
    QVERIFY2(expression.contains(mean), qPrintable(expression));
  }
};

QTEST_MAIN(TestWindowOdds)
#include "test_window_odds.moc"
