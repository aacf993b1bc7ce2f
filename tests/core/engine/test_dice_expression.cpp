// Reading and rolling dice list lines.
#include <QTest>

#include "core/engine/dice_expression.h"
#include "support/scripted_dice.h"

using namespace tavu;
using tavu::test::ScriptedDice;

// Registers ExpressionStatus so it can be a data column.
Q_DECLARE_METATYPE(tavu::ExpressionStatus)

class TestDiceExpression : public QObject {
  Q_OBJECT

 private slots:
  // Columns are the line, the expected status, and the count and adder read; rows that are not
  // Rolled expect 0 for both, except TooManyDice, which still reports its count.
  void reading_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<ExpressionStatus>("status");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("adder");
    const auto rolled = ExpressionStatus::Rolled;
    QTest::newRow("2d+1") << "2d+1" << rolled << 2 << 1;
    QTest::newRow("1d-5") << "1d-5" << rolled << 1 << -5;
    QTest::newRow("2d") << "2d" << rolled << 2 << 0;
    QTest::newRow("3D+2 upper case") << "3D+2" << rolled << 3 << 2;
    // Only the number after "d" is read, and it is read as an adder: "2d6" is two dice plus 6.
    QTest::newRow("2d6 adder not size") << "2d6" << rolled << 2 << 6;
    QTest::newRow("2d-1 fire") << "2d-1 fire" << rolled << 2 << -1;
    // In these rows text after a space does not reach the adder: "2 d+1" and "2d +1" both read as
    // two dice with adder 0.
    QTest::newRow("space before d") << "2 d+1" << rolled << 2 << 0;
    QTest::newRow("space after d") << "2d +1" << rolled << 2 << 0;
    // A sign with no digits gives adder 0 and still rolls.
    QTest::newRow("2d+x") << "2d+x" << rolled << 2 << 0;
    // Zero dice are accepted here and roll only the adder.
    QTest::newRow("0d+3") << "0d+3" << rolled << 0 << 3;
    QTest::newRow("leading zero") << "02d+1" << rolled << 2 << 1;
    // An adder too large for 32 bits reads as 0 while the line still rolls, whereas an oversized
    // count below makes the line Malformed.
    QTest::newRow("adder beyond 32 bits") << "1d+99999999999" << rolled << 1 << 0;
    // The lowest 32-bit value itself must be read exactly.
    QTest::newRow("adder at int min") << "1d-2147483648" << rolled << 1 << INT32_MIN;
    // Lines not starting with a digit, including a leading space, are NotDice; lines starting with
    // a digit but not shaped as dice, and the empty line, are Malformed.
    QTest::newRow("d6") << "d6" << ExpressionStatus::NotDice << 0 << 0;
    QTest::newRow("+1d") << "+1d" << ExpressionStatus::NotDice << 0 << 0;
    QTest::newRow("-1d") << "-1d" << ExpressionStatus::NotDice << 0 << 0;
    QTest::newRow("leading space") << " 2d" << ExpressionStatus::NotDice << 0 << 0;
    QTest::newRow("2x+1") << "2x+1" << ExpressionStatus::Malformed << 0 << 0;
    QTest::newRow("1+1d") << "1+1d" << ExpressionStatus::Malformed << 0 << 0;
    QTest::newRow("empty") << "" << ExpressionStatus::Malformed << 0 << 0;
    QTest::newRow("count beyond 32 bits") << "99999999999d" << ExpressionStatus::Malformed << 0 << 0;
    // 1000 dice is the cap: one more gives TooManyDice and keeps count 1001.
    QTest::newRow("count over cap") << "1001d" << ExpressionStatus::TooManyDice << 1001 << 0;
    QTest::newRow("count at cap") << "1000d" << rolled << 1000 << 0;
  }

  void reading() {
    QFETCH(QString, line);
    QFETCH(ExpressionStatus, status);
    QFETCH(int, count);
    QFETCH(int, adder);
    const ExpressionReading reading = ReadExpression(line.toStdString());
    QCOMPARE(reading.status, status);
    QCOMPARE(reading.count, count);
    QCOMPARE(reading.adder, adder);
  }

  // Fields are numbered from 1: the count, the adder with its sign, then the word after the space;
  // a field past the end is empty.
  void fields() {
    QCOMPARE(ExpressionField(1, "2d-1 fire"), std::string("2"));
    QCOMPARE(ExpressionField(2, "2d-1 fire"), std::string("-1"));
    QCOMPARE(ExpressionField(3, "2d-1 fire"), std::string("fire"));
    QCOMPARE(ExpressionField(2, "2"), std::string());
  }

  // ScriptedDice hands out the listed faces in order, so 6 + 5 + 1 = 12, and AllDrawn confirms
  // both were used.
  void rolling_usesScriptedDice() {
    ScriptedDice dice{6, 5};
    const ExpressionRoll roll = RollExpression(dice, "2d+1");
    QCOMPARE(roll.status, ExpressionStatus::Rolled);
    QCOMPARE(roll.total, 12);
    QVERIFY(dice.AllDrawn());
  }

  // Lines that are not Rolled total 0 and draw no die, and "0d+3" gives its adder 3 without
  // drawing either.
  void rolling_badLinesDrawNothing() {
    ScriptedDice dice{};
    QCOMPARE(RollExpression(dice, "").total, 0);
    QCOMPARE(RollExpression(dice, "2x+1").total, 0);
    QCOMPARE(RollExpression(dice, "d6").total, 0);
    QCOMPARE(RollExpression(dice, "5000d").total, 0);
    QCOMPARE(RollExpression(dice, "0d+3").total, 3);
    QCOMPARE(dice.Drawn(), std::size_t{0});
  }

  // 6 + 6 + 2147483647 would pass INT32_MAX, so the total must stop at INT32_MAX instead of
  // wrapping.
  void rolling_largeAdderDoesNotOverflow() {
    ScriptedDice dice{6, 6};
    QCOMPARE(RollExpression(dice, "2d+2147483647").total, INT32_MAX);
  }

  // SplitDiceList takes LF, CR LF and lone CR breaks; a final break adds no empty line, a blank
  // line in the middle stays as an empty one, and empty text gives no lines.
  void splitting_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // The default list must split into these twelve lines in this order.
    QTest::newRow("default") << QString::fromUtf8(kDefaultDiceList.data(), kDefaultDiceList.size())
                             << QStringList{"1d-5", "1d-4", "1d-3", "1d-2", "1d-1", "1d",
                                            "1d+1", "1d+2", "2d-1", "2d",   "2d+1", "2d+2"};
    QTest::newRow("lone LF then CR LF") << "1d\n2d\r\n" << QStringList{"1d", "2d"};
    QTest::newRow("lone CR") << "1d\r2d" << QStringList{"1d", "2d"};
    QTest::newRow("blank middle line") << "1d\r\n\r\n2d" << QStringList{"1d", "", "2d"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("only a break") << "\r\n" << QStringList{""};
  }

  void splitting() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QStringList got;
    for (const std::string& line : SplitDiceList(text.toStdString())) got << QString::fromStdString(line);
    QCOMPARE(got, lines);
  }
};

QTEST_APPLESS_MAIN(TestDiceExpression)
#include "test_dice_expression.moc"
