// Quick and regular contests: texts chosen by who succeeded, crowns, and the shown text.
#include <QTest>

#include "core/rules/contest_rules.h"
#include "support/built_texts.h"
#include "textlib/text_format.h"
#include "textlib/text_library.h"

using namespace tavu;

class TestContestRules : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives the contest kind, each side's skill and 3d6 roll, the expected text number and
  // which side, if either, gets the crown; a side's margin is its skill minus its roll.
  void contest_data() {
    QTest::addColumn<bool>("quick");
    QTest::addColumn<int>("skill1");
    QTest::addColumn<int>("roll1");
    QTest::addColumn<int>("skill2");
    QTest::addColumn<int>("roll2");
    QTest::addColumn<int>("text");
    QTest::addColumn<bool>("crown1");
    QTest::addColumn<bool>("crown2");
    // Margins 12 - 9 = 3 and 10 - 8 = 2: both succeed, and side 1 wins by the larger margin, so
    // only crown1 is set.
    QTest::newRow("quick both succeed, side 1 by more")
        << true << 12 << 9 << 10 << 8 << 10100 << true << false;
    // Both margins are -1, so neither side wins the crown.
    QTest::newRow("quick both fail, tie") << true << 10 << 11 << 10 << 11 << 10103 << false << false;
    // A critical failure with the larger margin still takes the crown.
    QTest::newRow("quick crown by margin, not verdict")
        << true << 20 << 18 << 10 << 10 << 10102 << true << false;
    // Margins 0 and -2: a margin of 0 counts as success here, so side 1 alone succeeds and takes
    // the crown.
    QTest::newRow("quick only side 1") << true << 10 << 10 << 10 << 12 << 10101 << true << false;
    // Margins 0 and 5 give the same text number as the first row but the crown goes to side 2, so
    // the text number alone does not tell which side won.
    QTest::newRow("quick side 2 by more") << true << 8 << 8 << 14 << 9 << 10100 << false << true;
    // These are the first row's numbers in a regular contest: when both succeed, neither side is
    // crowned and the text number changes to 10200.
    QTest::newRow("regular both succeed") << false << 12 << 9 << 10 << 8 << 10200 << false << false;
    // Side 1's margin is 3 - 4 = -1, yet the row name calls a roll of 4 a critical success, and
    // side 1 gets the crown while side 2 fails by 2.
    QTest::newRow("regular critical success alone") << false << 3 << 4 << 10 << 12 << 10201 << true << false;
    // Roll 17 gives side 1 a margin of -7 and side 2 succeeds by 1, so only crown2 is set.
    QTest::newRow("regular only side 2") << false << 10 << 17 << 10 << 9 << 10202 << false << true;
    QTest::newRow("regular both fail") << false << 10 << 11 << 10 << 12 << 10203 << false << false;
  }
  // Both contest kinds must report each side's margin as plain skill minus roll, whatever the
  // verdict.
  void contest() {
    QFETCH(bool, quick);
    QFETCH(int, skill1);
    QFETCH(int, roll1);
    QFETCH(int, skill2);
    QFETCH(int, roll2);
    QFETCH(int, text);
    QFETCH(bool, crown1);
    QFETCH(bool, crown2);
    const ContestOutcome outcome =
        quick ? QuickContest(skill1, roll1, skill2, roll2) : RegularContest(skill1, roll1, skill2, roll2);
    QCOMPARE(outcome.textNumber, text);
    QCOMPARE(outcome.crown1, crown1);
    QCOMPARE(outcome.crown2, crown2);
    // The subtraction is done in int and then widened to match the 64-bit margin field.
    QCOMPARE(outcome.margin1, std::int64_t{skill1 - roll1});
    QCOMPARE(outcome.margin2, std::int64_t{skill2 - roll2});
  }

  // The quick text is the main text filled with both margins, followed by text 10104 filled with
  // their difference. For example, 3 - 2 = 1 and 2 - 0 = 2. On a tie, -1 - (-1) = 0, and text
  // 10105 is appended as well.
  void quickText_marginsThenDifferenceThenTie() {
    QCOMPARE(ContestText(test::BuiltTexts(), QuickContest(12, 9, 10, 8)),
             FormatText(test::BuiltTexts().Text(10100), {std::int64_t{3}, std::int64_t{2}}) +
                 FormatText(test::BuiltTexts().Text(10104), {std::int64_t{1}}));
    QCOMPARE(ContestText(test::BuiltTexts(), QuickContest(10, 11, 10, 11)),
             FormatText(test::BuiltTexts().Text(10103), {std::int64_t{-1}, std::int64_t{-1}}) +
                 FormatText(test::BuiltTexts().Text(10104), {std::int64_t{0}}) +
                 test::BuiltTexts().Text(10105));
    QCOMPARE(ContestText(test::BuiltTexts(), QuickContest(20, 18, 10, 10)),
             FormatText(test::BuiltTexts().Text(10102), {std::int64_t{2}, std::int64_t{0}}) +
                 FormatText(test::BuiltTexts().Text(10104), {std::int64_t{2}}));
  }

  void regularText_isPlain() {
    // A regular contest's text is the library text as it stands, with no margins filled in and
    // nothing appended.
    QCOMPARE(ContestText(test::BuiltTexts(), RegularContest(3, 4, 10, 12)), test::BuiltTexts().Text(10201));
  }

  void header_isTheRollsAndALineFeed() {
    // The header is the two rolls joined by a colon, with no padding, ending in a line feed.
    QCOMPARE(ContestHeader(9, 8), std::string("9:8\n"));
    QCOMPARE(ContestHeader(18, 3), std::string("18:3\n"));
  }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestContestRules)
#include "test_contest_rules.moc"
