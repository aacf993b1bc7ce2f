// The dice pool: generator values, the no-repeat index rule, the pool's contents.
#include <QTest>
#include <array>

#include "core/engine/dice_pool.h"

using namespace tavu;

class TestDicePool : public QObject {
  Q_OBJECT

 private slots:
  void firstIndexAfterStart_isNeverZero() {
    // LastDrawnIndex starts at 0 in a fresh process; the warm-up's first bound obeys it.
    QCOMPARE(LastDrawnIndex(), 0);
    SeedRandomSource(0);  // the first raw value is 0, which must be redrawn
    QVERIFY(RandomIndex(100) != 0);
  }

  void generator_knownValues() {
    SeedRandomSource(1);
    QCOMPARE(NextRandomValue(), 346);
    QCOMPARE(NextRandomValue(), 13854878);
    SeedRandomSource(0);
    QCOMPARE(NextRandomValue(), 0);
    QCOMPARE(NextRandomValue(), 346);
  }

  void randomIndex_neverRepeatsAcrossBounds() {
    SeedDicePool(12345);
    int previous = LastDrawnIndex();
    for (int i = 0; i < 20000; ++i) {
      const int bound = (i % 3 == 0) ? 100 : 24;
      const int index = RandomIndex(bound);
      QVERIFY(index >= 0 && index < bound);
      QVERIFY(index != previous);
      previous = index;
    }
  }

  void rollDice_countsBelowOneDrawNothing() {
    SeedDicePool(7);
    const auto before = DicePool();
    const int last = LastDrawnIndex();
    QCOMPARE(RollDice(0), 0);
    QCOMPARE(RollDice(-3), 0);
    QCOMPARE(LastDrawnIndex(), last);
    QVERIFY(before == DicePool());
    const int one = RollDice(1);
    QVERIFY(one >= 1 && one <= 6);
  }

  void pool_keepsFourOfEachFace() {
    SeedDicePool(99);
    std::array<int, 7> seen{};
    for (int i = 0; i < 3000; ++i) {
      const int die = RollDie();
      QVERIFY(die >= 1 && die <= 6);
      ++seen[die];
    }
    std::array<int, 7> counts{};
    for (int face : DicePool()) ++counts[face];
    for (int face = 1; face <= 6; ++face) {
      QCOMPARE(counts[face], 4);
      QVERIFY2(seen[face] > 350, "every face turns up");
    }
  }

  void sameSecond_sameSequence() {
    std::array<int, 20> first{};
    std::array<int, 20> second{};
    SeedDicePool(1700000000);
    for (int& die : first) die = Roll3d6();
    SeedDicePool(1700000000);
    for (int& die : second) die = Roll3d6();
    QVERIFY(first == second);
    for (int sum : first) QVERIFY(sum >= 3 && sum <= 18);
  }

};

QTEST_APPLESS_MAIN(TestDicePool)
#include "test_dice_pool.moc"
