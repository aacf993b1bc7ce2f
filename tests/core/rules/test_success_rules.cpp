// The success roll: every verdict edge, margins, texts and colour categories.
#include <QTest>

#include "core/rules/success_rules.h"
#include "support/built_texts.h"
#include "textlib/text_format.h"
#include "textlib/text_library.h"

using namespace tavu;

// SuccessVerdict is registered so that it can serve as a data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(tavu::SuccessVerdict)

class TestSuccessRules : public QObject {
  Q_OBJECT

 private slots:
  // The rows pin the verdict edges. A roll at or under the skill succeeds. Rolls of 3 and 4 are
  // critical successes at every listed skill, 5 from skill 15 up, and 6 from skill 16 up. 18 is a
  // critical failure at every listed skill, and 17 only below skill 16. Missing by 10 or more, as
  // with skill 3 and roll 13 or skill 6 and roll 16, is a margin critical failure, while skill 7
  // and roll 16 misses by 9 and is an ordinary failure.
  void judge_data() {
    QTest::addColumn<int>("skill");
    QTest::addColumn<int>("roll");
    QTest::addColumn<SuccessVerdict>("verdict");
    using V = SuccessVerdict;
    const struct {
      int skill, roll;
      V verdict;
    } rows[] = {
        {10, 10, V::OrdinarySuccess},      {10, 11, V::OrdinaryFailure},
        {10, 4, V::RollCriticalSuccess},   {10, 5, V::OrdinarySuccess},
        {10, 6, V::OrdinarySuccess},       {10, 17, V::RollCriticalFailure},
        {10, 18, V::RollCriticalFailure},  {15, 5, V::RollCriticalSuccess},
        {15, 6, V::OrdinarySuccess},       {15, 17, V::RollCriticalFailure},
        {16, 5, V::RollCriticalSuccess},   {16, 6, V::RollCriticalSuccess},
        {16, 17, V::OrdinaryFailure},      {16, 18, V::RollCriticalFailure},
        {3, 3, V::RollCriticalSuccess},    {3, 4, V::RollCriticalSuccess},
        {3, 5, V::OrdinaryFailure},        {3, 12, V::OrdinaryFailure},
        {3, 13, V::MarginCriticalFailure}, {3, 16, V::MarginCriticalFailure},
        {3, 17, V::RollCriticalFailure},   {3, 18, V::RollCriticalFailure},
        {30, 3, V::RollCriticalSuccess},   {30, 6, V::RollCriticalSuccess},
        {30, 7, V::OrdinarySuccess},       {30, 17, V::OrdinarySuccess},
        {30, 18, V::RollCriticalFailure},  {17, 17, V::OrdinarySuccess},
        {14, 5, V::OrdinarySuccess},       {6, 16, V::MarginCriticalFailure},
        {7, 16, V::OrdinaryFailure},
    };
    for (const auto& row : rows)
      QTest::addRow("skill %d roll %d", row.skill, row.roll) << row.skill << row.roll << row.verdict;
  }
  void judge() {
    QFETCH(int, skill);
    QFETCH(int, roll);
    QFETCH(SuccessVerdict, verdict);
    QCOMPARE(JudgeSuccessRoll(skill, roll), verdict);
    // Only the ordinary and the roll-critical successes should count as success.
    QCOMPARE(IsSuccess(verdict),
             verdict == SuccessVerdict::OrdinarySuccess || verdict == SuccessVerdict::RollCriticalSuccess);
  }

  // Skill minus roll would overflow an int in both calls; the expected verdicts show the margin
  // treated as a huge failure and as a huge success.
  void judge_extremeIntegersDoNotOverflow() {
    QCOMPARE(JudgeSuccessRoll(INT_MIN, INT_MAX), SuccessVerdict::MarginCriticalFailure);
    QCOMPARE(JudgeSuccessRoll(INT_MAX, INT_MIN), SuccessVerdict::OrdinarySuccess);
  }

  void texts_fillOnlyTheOrdinaryVerdictsWithTheSignedMargin() {
    // The margin is skill minus roll: 10 - 13 = -3.
    QCOMPARE(Margin(10, 13), -3);
    // Ordinary failures and successes fill their text with the signed margin: -3 here, then 0 and
    // 5.
    QCOMPARE(VerdictText(test::BuiltTexts(), 10, 13),
             FormatText(test::BuiltTexts().Text(10002), {std::int64_t{-3}}));
    QCOMPARE(VerdictText(test::BuiltTexts(), 10, 10),
             FormatText(test::BuiltTexts().Text(10003), {std::int64_t{0}}));
    QCOMPARE(VerdictText(test::BuiltTexts(), 12, 7),
             FormatText(test::BuiltTexts().Text(10003), {std::int64_t{5}}));
    // Skill 3 with roll 13 is a margin critical failure; skill 10 with roll 18 or roll 3 is a roll
    // critical. All three use their texts unformatted.
    QCOMPARE(VerdictText(test::BuiltTexts(), 3, 13), test::BuiltTexts().Text(10000));
    QCOMPARE(VerdictText(test::BuiltTexts(), 10, 18), test::BuiltTexts().Text(10001));
    QCOMPARE(VerdictText(test::BuiltTexts(), 10, 3), test::BuiltTexts().Text(10004));
  }

  void categories_followTheVerdicts() {
    // Both kinds of critical failure, by margin and by roll, share one category.
    QCOMPARE(VerdictCategory(3, 13), ResultCategory::CriticalFailure);
    QCOMPARE(VerdictCategory(10, 17), ResultCategory::CriticalFailure);
    QCOMPARE(VerdictCategory(10, 11), ResultCategory::Failure);
    QCOMPARE(VerdictCategory(10, 10), ResultCategory::Success);
    QCOMPARE(VerdictCategory(10, 4), ResultCategory::CriticalSuccess);
  }
};

QTEST_MAIN(TestSuccessRules)
#include "test_success_rules.moc"
