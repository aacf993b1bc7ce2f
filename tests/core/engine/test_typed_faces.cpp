// Dice rolled by hand, without a window: typed faces read and checked, a total of many
// dice held to what they can show, and the dice source asking for each roll's faces
// together and ending the roll when the player cancels.
#include <QTest>
#include <numeric>

#include "core/engine/hand_dice.h"
#include "core/engine/typed_faces.h"

using namespace tavu;

// Registers TypedProblem so it can be a data column.
Q_DECLARE_METATYPE(tavu::TypedProblem)

class TestTypedFaces : public QObject {
  Q_OBJECT

 private slots:
  // Columns are the typed text, how many dice are rolled, the expected faces (empty whenever a
  // problem is found), and the problem.
  void reading_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("dice");
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<TypedProblem>("problem");
    const QList<int> none;
    // Faces may be typed run together, between spaces, or with commas.
    QTest::newRow("together") << "354" << 3 << QList<int>{3, 5, 4} << TypedProblem::None;
    QTest::newRow("apart") << " 3 5  4 " << 3 << QList<int>{3, 5, 4} << TypedProblem::None;
    QTest::newRow("commas") << "3,5,4" << 3 << QList<int>{3, 5, 4} << TypedProblem::None;
    QTest::newRow("one die") << "6" << 1 << QList<int>{6} << TypedProblem::None;
    // A digit outside 1..6 is BadFace, and that is found before a wrong count: "17" for three dice
    // is BadFace, not TooFew.
    QTest::newRow("a zero") << "304" << 3 << none << TypedProblem::BadFace;
    QTest::newRow("a seven") << "7" << 1 << none << TypedProblem::BadFace;
    QTest::newRow("a seven among too few") << "17" << 3 << none << TypedProblem::BadFace;
    QTest::newRow("letters") << "abc" << 3 << none << TypedProblem::NotDigits;
    // A sign and non-ASCII digits such as full-width ones both count as NotDigits.
    QTest::newRow("a sign") << "+3 4 5" << 3 << none << TypedProblem::NotDigits;
    QTest::newRow("a full-width digit") << "\uff13\uff14\uff15" << 3 << none << TypedProblem::NotDigits;
    QTest::newRow("too few") << "35" << 3 << none << TypedProblem::TooFew;
    QTest::newRow("too many") << "3544" << 3 << none << TypedProblem::TooMany;
    QTest::newRow("nothing") << "" << 3 << none << TypedProblem::Empty;
    QTest::newRow("only spaces") << "   " << 3 << none << TypedProblem::Empty;
    // With zero dice, any typed digit is TooMany.
    QTest::newRow("no dice at all") << "3" << 0 << none << TypedProblem::TooMany;
    // A 65-character text is NotDigits rather than TooMany, although every character is a valid
    // face.
    QTest::newRow("longer than read")
        << QString(65, QLatin1Char('3')) << 3 << none << TypedProblem::NotDigits;
    // Many dice take their total, held to what they can show.
    QTest::newRow("total, lowest") << "4" << 4 << QList<int>{1, 1, 1, 1} << TypedProblem::None;
    QTest::newRow("total, highest") << "24" << 4 << QList<int>{6, 6, 6, 6} << TypedProblem::None;
    // A four-dice total is split greedily, each die as high as the rest can still hold with ones:
    // 13 - 3 = 10 gives 6, then 7 - 2 = 5 gives 5, and 2 left gives 1 and 1.
    QTest::newRow("total, between") << "13" << 4 << QList<int>{6, 5, 1, 1} << TypedProblem::None;
    // Totals outside 4..24 for four dice, zero, and one too large to hold are all BadTotal.
    QTest::newRow("total below the dice") << "3" << 4 << none << TypedProblem::BadTotal;
    QTest::newRow("total above the dice") << "25" << 4 << none << TypedProblem::BadTotal;
    QTest::newRow("total, huge") << "99999999999999999999" << 4 << none << TypedProblem::BadTotal;
    QTest::newRow("total, zero") << "0" << 4 << none << TypedProblem::BadTotal;
    // Two numbers where a single total is read are BadTotal, not TooFew.
    QTest::newRow("two totals") << "12 3" << 4 << none << TypedProblem::BadTotal;
    QTest::newRow("total, letters") << "1x" << 4 << none << TypedProblem::NotDigits;
  }
  void reading() {
    QFETCH(QString, typed);
    QFETCH(int, dice);
    QFETCH(QList<int>, faces);
    QFETCH(TypedProblem, problem);
    const TypedFaces read = ReadTypedFaces(typed.toStdString(), dice);
    QCOMPARE(read.problem, problem);
    QCOMPARE(QList<int>(read.faces.begin(), read.faces.end()), faces);
  }

  // Every total of 4 .. 20 dice splits into faces 1 .. 6 that add up to it.
  void everyPossibleTotalSplits() {
    // For every dice count from 4 to 20 and every total between LowestTotal and HighestTotal,
    // FacesOfTotal must return exactly that many faces, each 1..6, summing to the total.
    for (int dice = 4; dice <= 20; ++dice) {
      for (int total = LowestTotal(dice); total <= HighestTotal(dice); ++total) {
        const std::vector<std::int32_t> faces = FacesOfTotal(total, dice);
        QCOMPARE(static_cast<int>(faces.size()), dice);
        QCOMPARE(std::accumulate(faces.begin(), faces.end(), 0), total);
        for (const int face : faces) QVERIFY(face >= 1 && face <= 6);
      }
    }
  }

  // Each roll's dice are asked for together, a lone die alone, in the rule's order.
  void handDiceAskPerRoll() {
    QList<int> asked;
    // The answers are handed out in order, and next indexes the one to hand out next.
    std::vector<std::vector<std::int32_t>> answers = {{3, 5, 4}, {6}, {1, 2}};
    std::size_t next = 0;
    // The callback receives how many faces the roll needs and returns them, or nullopt to cancel.
    HandDice dice([&](std::int32_t count) -> std::optional<std::vector<std::int32_t>> {
      asked << count;
      return answers[next++];
    });
    // Roll3d6 asks once for three faces: 3 + 5 + 4 = 12.
    QCOMPARE(dice.Roll3d6(), 12);
    QCOMPARE(dice.RollDie(), 6);
    QCOMPARE(dice.RollDice(2), 3);
    // RollDice(0) asks nothing and returns 0.
    QCOMPARE(dice.RollDice(0), 0);
    QCOMPARE(asked, (QList<int>{3, 1, 2}));
    // Asked counts faces taken, not questions asked: 3 + 1 + 2 = 6.
    QCOMPARE(dice.Asked(), std::size_t{6});
  }

  // A cancel, or an answer the roll cannot take, ends the roll there.
  void handDiceEndTheRollOnACancel_data() {
    // When cancelled is set the callback returns nullopt; otherwise it returns answer unchanged.
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QList<int>>("answer");
    QTest::newRow("cancelled") << true << QList<int>{};
    QTest::newRow("too few faces") << false << QList<int>{3, 4};
    QTest::newRow("a face out of range") << false << QList<int>{3, 4, 7};
  }
  void handDiceEndTheRollOnACancel() {
    QFETCH(bool, cancelled);
    QFETCH(QList<int>, answer);
    HandDice dice([&](std::int32_t) -> std::optional<std::vector<std::int32_t>> {
      if (cancelled) return std::nullopt;
      return std::vector<std::int32_t>(answer.begin(), answer.end());
    });
    // A nullopt, two faces where three are needed, and a 7 must each throw HandRollCancelled out
    // of Roll3d6.
    QVERIFY_THROWS_EXCEPTION(HandRollCancelled, dice.Roll3d6());
    // A refused answer adds nothing to Asked.
    QCOMPARE(dice.Asked(), std::size_t{0});
  }
};

QTEST_APPLESS_MAIN(TestTypedFaces)
#include "test_typed_faces.moc"
