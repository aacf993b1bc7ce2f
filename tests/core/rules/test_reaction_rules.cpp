// Reaction table: every band boundary, the open bands and the band colours.
#include <QTest>
#include <climits>

#include "core/rules/reaction_rules.h"

using namespace tavu;

// ResultCategory is registered so that it can serve as a data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(tavu::ResultCategory)

class TestReactionRules : public QObject {
  Q_OBJECT

 private slots:
  // The rows test both ends of each band: 0 and below, 1-3, 4-6, 7-9, 10-12, 13-15, 16-18, and 19
  // and up, each with its own pair of text ids. For categories, up to 9 is a critical failure or a
  // failure split at 3/4, 10 to 15 is a success, and 16 and up is a critical success. INT_MIN and
  // INT_MAX probe the two open bands.
  void bands_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("verdictText");
    QTest::addColumn<int>("descriptionText");
    QTest::addColumn<ResultCategory>("category");
    using C = ResultCategory;
    QTest::newRow("lowest int") << INT_MIN << 11306 << 11207 << C::CriticalFailure;
    QTest::newRow("-20 and 18") << -2 << 11306 << 11207 << C::CriticalFailure;
    QTest::newRow("0") << 0 << 11306 << 11207 << C::CriticalFailure;
    QTest::newRow("1") << 1 << 11300 << 11200 << C::CriticalFailure;
    QTest::newRow("3") << 3 << 11300 << 11200 << C::CriticalFailure;
    QTest::newRow("4") << 4 << 11301 << 11201 << C::Failure;
    QTest::newRow("6") << 6 << 11301 << 11201 << C::Failure;
    QTest::newRow("7") << 7 << 11302 << 11202 << C::Failure;
    QTest::newRow("9") << 9 << 11302 << 11202 << C::Failure;
    QTest::newRow("10") << 10 << 11303 << 11203 << C::Success;
    QTest::newRow("12") << 12 << 11303 << 11203 << C::Success;
    QTest::newRow("13") << 13 << 11304 << 11204 << C::Success;
    QTest::newRow("15") << 15 << 11304 << 11204 << C::Success;
    QTest::newRow("16") << 16 << 11305 << 11205 << C::CriticalSuccess;
    QTest::newRow("18") << 18 << 11305 << 11205 << C::CriticalSuccess;
    QTest::newRow("19") << 19 << 11307 << 11208 << C::CriticalSuccess;
    QTest::newRow("+20 and 3") << 23 << 11307 << 11208 << C::CriticalSuccess;
    QTest::newRow("highest int") << INT_MAX << 11307 << 11208 << C::CriticalSuccess;
  }
  void bands() {
    QFETCH(int, n);
    QFETCH(int, verdictText);
    QFETCH(int, descriptionText);
    QFETCH(ResultCategory, category);
    const ReactionBand& band = ReactionBandOf(n);
    QCOMPARE(band.verdictText, verdictText);
    QCOMPARE(band.descriptionText, descriptionText);
    // The category is checked from the same n that picks the band, so both lookups must agree on
    // where the boundaries lie.
    QCOMPARE(ReactionCategory(n), category);
  }

  // Only two colours are set here. 17 falls in the critical-success band, so its colour must equal
  // whatever the settings already hold for CriticalSuccessColor.
  void colour_readsTheGivenSettings() {
    ColourSettings colours;
    colours.SuccessColor = 0x123456;
    colours.CriticalFailureColor = 0x654321;
    // 12 is a success and -5 a critical failure, so each should read back the colour just set.
    QCOMPARE(ReactionColour(colours, 12), ColourValue{0x123456});
    QCOMPARE(ReactionColour(colours, -5), ColourValue{0x654321});
    QCOMPARE(ReactionColour(colours, 17), colours.CriticalSuccessColor);
  }
};

QTEST_MAIN(TestReactionRules)
#include "test_reaction_rules.moc"
