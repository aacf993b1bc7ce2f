// Dice totals counted exactly: the 216 outcomes of 3d6, and the sums of many dice against
// a plain die-by-die count.
#include <QTest>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "core/odds/dice_sums.h"

using namespace tavu;

namespace {

// Outcome counts of n dice by adding one die at a time; exact up to 24 dice.
std::vector<std::uint64_t> CountByConvolution(int n) {
  std::vector<std::uint64_t> ways{1};
  for (int die = 0; die < n; ++die) {
    std::vector<std::uint64_t> next(ways.size() + 5, 0);
    for (std::size_t i = 0; i < ways.size(); ++i)
      for (std::size_t face = 0; face < 6; ++face) next[i + face] += ways[i];
    ways = std::move(next);
  }
  return ways;
}

}  // namespace

class TestDiceSums : public QObject {
  Q_OBJECT

 private slots:
  void threeDice_countEveryOutcome() {
    const int expected[] = {1, 3, 6, 10, 15, 21, 25, 27, 27, 25, 21, 15, 10, 6, 3, 1};
    int all = 0;
    for (std::size_t i = 0; i < kThreeDiceTotals.size(); ++i) {
      QCOMPARE(kThreeDiceTotals[i].total, static_cast<int>(i) + 3);
      QCOMPARE(kThreeDiceTotals[i].ways, expected[i]);
      all += kThreeDiceTotals[i].ways;
    }
    QCOMPARE(all, kThreeDiceOutcomes);
  }

  void manyDice_matchTheDieByDieCount_data() {
    QTest::addColumn<int>("count");
    for (const int count : {1, 2, 3, 7, 16, 24}) QTest::addRow("%dd", count) << count;
  }
  void manyDice_matchTheDieByDieCount() {
    QFETCH(int, count);
    const std::vector<std::uint64_t> ways = CountByConvolution(count);
    const double outcomes = std::pow(6.0, count);
    const DiceSumChances sums = SumChancesOfDice(count);
    QCOMPARE(sums.lowest, std::int64_t{count});
    QCOMPARE(sums.chance.size(), ways.size());
    for (std::size_t i = 0; i < ways.size(); ++i) {
      const double exact = static_cast<double>(ways[i]) / outcomes;
      QVERIFY2(std::abs(sums.chance[i] - exact) <= 1e-13 * exact, qPrintable(QString::number(i)));
    }
  }

  // Far beyond what a double can count directly: 6^1000 outcomes.
  void largestLine_isWholeSymmetricAndCentred() {
    const DiceSumChances sums = SumChancesOfDice(1000);
    QCOMPARE(sums.lowest, std::int64_t{1000});
    QCOMPARE(sums.chance.size(), std::size_t{5001});
    double all = 0, mean = 0, square = 0;
    for (std::size_t i = 0; i < sums.chance.size(); ++i) {
      const double total = 1000.0 + static_cast<double>(i);
      all += sums.chance[i];
      mean += sums.chance[i] * total;
      square += sums.chance[i] * total * total;
      QVERIFY(sums.chance[i] >= 0);
    }
    QVERIFY(std::abs(all - 1) < 1e-12);
    QVERIFY(std::abs(mean - 3500) < 1e-9);
    QVERIFY(std::abs(square - mean * mean - 1000 * 35.0 / 12) < 1e-6);  // variance of 1000 dice
    QCOMPARE(sums.chance[0], sums.chance[5000]);
    // The most likely total is the middle one, at about 1/sqrt(2 pi var).
    QVERIFY(std::abs(sums.chance[2500] - 1 / std::sqrt(2 * std::numbers::pi * 1000 * 35.0 / 12)) < 1e-5);
  }

  void noDice_sumToNothing() {
    for (const int count : {0, -3}) {
      const DiceSumChances sums = SumChancesOfDice(count);
      QCOMPARE(sums.lowest, std::int64_t{0});
      QCOMPARE(sums.chance, std::vector<double>{1.0});
    }
  }
};

QTEST_MAIN(TestDiceSums)
#include "test_dice_sums.moc"
