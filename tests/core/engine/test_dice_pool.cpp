// The dice pool: generator values, the no-repeat index rule, the pool's contents. Each
// test has its own pool, so they pass in any order.
#include <QTest>
#include <algorithm>
#include <array>

#include "core/engine/dice_pool.h"
#include "core/engine/system_seed.h"

using namespace tavu;

class TestDicePool : public QObject {
  Q_OBJECT

 private slots:
  void firstIndexAfterStart_isNeverZero() {
    // LastDrawnIndex starts at 0 in a fresh pool; the warm-up's first bound obeys it.
    DicePool pool;
    QCOMPARE(pool.LastDrawnIndex(), 0);
    pool.SeedRandomSource(0);  // the first raw value is 0, which must be redrawn
    QVERIFY(pool.RandomIndex(100) != 0);
  }

  void generator_knownValues() {
    DicePool pool;
    pool.SeedRandomSource(1);
    QCOMPARE(pool.NextRandomValue(), 346);
    QCOMPARE(pool.NextRandomValue(), 13854878);
    pool.SeedRandomSource(0);
    QCOMPARE(pool.NextRandomValue(), 0);
    QCOMPARE(pool.NextRandomValue(), 346);
  }

  void randomIndex_neverRepeatsAcrossBounds() {
    DicePool pool;
    pool.Seed(12345);
    int previous = pool.LastDrawnIndex();
    for (int i = 0; i < 20000; ++i) {
      const int bound = (i % 3 == 0) ? 100 : 24;
      const int index = pool.RandomIndex(bound);
      QVERIFY(index >= 0 && index < bound);
      QVERIFY(index != previous);
      previous = index;
    }
  }

  void rollDice_countsBelowOneDrawNothing() {
    DicePool pool;
    pool.Seed(7);
    const auto before = pool.Faces();
    const int last = pool.LastDrawnIndex();
    QCOMPARE(pool.RollDice(0), 0);
    QCOMPARE(pool.RollDice(-3), 0);
    QCOMPARE(pool.LastDrawnIndex(), last);
    QVERIFY(before == pool.Faces());
    const int one = pool.RollDice(1);
    QVERIFY(one >= 1 && one <= 6);
  }

  void pool_keepsFourOfEachFace() {
    DicePool pool;
    pool.Seed(99);
    std::array<int, 7> seen{};
    for (int i = 0; i < 3000; ++i) {
      const int die = pool.RollDie();
      QVERIFY(die >= 1 && die <= 6);
      ++seen[die];
    }
    std::array<int, 7> counts{};
    for (int face : pool.Faces()) ++counts[face];
    for (int face = 1; face <= 6; ++face) {
      QCOMPARE(counts[face], 4);
      QVERIFY2(seen[face] > 350, "every face turns up");
    }
  }

  void sameSeed_sameSequence() {
    std::array<int, 20> first{};
    std::array<int, 20> second{};
    DicePool one;
    one.Seed(1700000000);
    for (int& die : first) die = one.Roll3d6();
    DicePool other;
    other.Seed(1700000000);
    for (int& die : second) die = other.Roll3d6();
    QVERIFY(first == second);
    for (int sum : first) QVERIFY(sum >= 3 && sum <= 18);
  }

  // Two Tavus started in the same second once rolled the same dice: the seed now comes
  // from the system's random source, over all of its 32 bits.
  void systemSeeds_differAndReachEveryBit() {
    std::array<std::uint32_t, 64> seeds{};
    for (std::uint32_t& seed : seeds) seed = SystemSeed();
    std::uint32_t anyOn = 0;
    std::uint32_t anyOff = 0;
    for (const std::uint32_t seed : seeds) {
      anyOn |= seed;
      anyOff |= ~seed;
    }
    QCOMPARE(anyOn, 0xFFFFFFFFu);
    QCOMPARE(anyOff, 0xFFFFFFFFu);
    std::ranges::sort(seeds);
    QVERIFY(std::ranges::adjacent_find(seeds) == seeds.end());

    std::array<int, 20> first{};
    std::array<int, 20> second{};
    DicePool one;
    one.Seed(seeds[0]);
    for (int& sum : first) sum = one.Roll3d6();
    DicePool other;
    other.Seed(seeds[1]);
    for (int& sum : second) sum = other.Roll3d6();
    QVERIFY(first != second);
  }
};

QTEST_APPLESS_MAIN(TestDicePool)
#include "test_dice_pool.moc"
