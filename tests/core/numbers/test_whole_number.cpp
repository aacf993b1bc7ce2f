// The whole-number rule for numbers read from files: rounded when they fit, refused when
// they do not, never cast out of range.
#include <QTest>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>

#include "core/numbers/whole_number.h"

using namespace tavu;

// Lets std::optional<int> serve as a QTest column and be fetched.
Q_DECLARE_METATYPE(std::optional<int>)

class TestWholeNumber : public QObject {
  Q_OBJECT

 private slots:
  void fromDouble_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    // An empty optional means the value is refused.
    QTest::addColumn<std::optional<int>>("whole");
    const std::optional<int> none;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("whole") << 12.0 << INT_MIN << INT_MAX << std::optional(12);
    QTest::newRow("negative") << -3.0 << INT_MIN << INT_MAX << std::optional(-3);
    QTest::newRow("fraction rounds down") << 5.25 << INT_MIN << INT_MAX << std::optional(5);
    // Halves round away from zero: 5.5 to 6, and -5.5 to -6.
    QTest::newRow("half rounds away from zero") << 5.5 << INT_MIN << INT_MAX << std::optional(6);
    QTest::newRow("negative half") << -5.5 << INT_MIN << INT_MAX << std::optional(-6);
    // -0.0 comes out as plain 0.
    QTest::newRow("negative zero") << -0.0 << INT_MIN << INT_MAX << std::optional(0);
    // Far outside int: refused rather than cast, since a cast out of range has no defined result.
    QTest::newRow("1e308") << 1e308 << INT_MIN << INT_MAX << none;
    QTest::newRow("-1e308") << -1e308 << INT_MIN << INT_MAX << none;
    QTest::newRow("largest double") << DBL_MAX << INT_MIN << INT_MAX << none;
    // NaN compares false with every bound and must still be refused.
    QTest::newRow("NaN") << nan << INT_MIN << INT_MAX << none;
    QTest::newRow("infinity") << inf << INT_MIN << INT_MAX << none;
    QTest::newRow("minus infinity") << -inf << INT_MIN << INT_MAX << none;
    QTest::newRow("largest int") << 2147483647.0 << INT_MIN << INT_MAX << std::optional(INT_MAX);
    QTest::newRow("smallest int") << -2147483648.0 << INT_MIN << INT_MAX << std::optional(INT_MIN);
    // Rounding comes before the range check: 2147483647.5 rounds to 2147483648, one past INT_MAX.
    QTest::newRow("rounds past the largest int") << 2147483647.5 << INT_MIN << INT_MAX << none;
    QTest::newRow("one past the smallest int") << -2147483649.0 << INT_MIN << INT_MAX << none;
    // 2147483646.6 rounds to 2147483647, which still fits.
    QTest::newRow("just under, rounds in") << 2147483646.6 << INT_MIN << INT_MAX << std::optional(INT_MAX);
    QTest::newRow("within a range") << 20.4 << 3 << 20 << std::optional(20);
    // 20.5 rounds to 21, outside 3 .. 20, even though 20.5 itself is only half a step above the
    // top.
    QTest::newRow("rounds out of a range") << 20.5 << 3 << 20 << none;
    QTest::newRow("below a range") << 2.0 << 3 << 20 << none;
  }

  void fromDouble() {
    QFETCH(double, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(std::optional<int>, whole);
    QCOMPARE(WholeNumber(value, {minimum, maximum}), whole);
  }

  // The integer forms take 64-bit values, signed and unsigned, with the same range rule.
  void fromIntegers() {
    QCOMPARE(WholeNumber(std::int64_t{-7}), std::optional(-7));
    QCOMPARE(WholeNumber(std::int64_t{INT_MAX} + 1), std::optional<int>());
    QCOMPARE(WholeNumber(std::int64_t{INT_MIN} - 1), std::optional<int>());
    QCOMPARE(WholeNumber(std::numeric_limits<std::int64_t>::min()), std::optional<int>());
    QCOMPARE(WholeNumber(std::uint64_t{INT_MAX}), std::optional(INT_MAX));
    // The largest unsigned value would wrap to -1 if cast; it is refused instead.
    QCOMPARE(WholeNumber(std::numeric_limits<std::uint64_t>::max()), std::optional<int>());
    // An unsigned value against a range entirely below zero is refused.
    QCOMPARE(WholeNumber(std::uint64_t{5}, {-10, -1}), std::optional<int>());
    QCOMPARE(WholeNumber(std::int64_t{15}, {3, 20}), std::optional(15));
  }
};

QTEST_APPLESS_MAIN(TestWholeNumber)
#include "test_whole_number.moc"
