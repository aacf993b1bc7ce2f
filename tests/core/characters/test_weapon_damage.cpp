// Weapon damage texts turned into the damage window's dice line and type, and what is
// left out of them, with the message that says so.
#include <QTest>

#include "core/characters/character_messages.h"
#include "core/characters/weapon_damage.h"
#include "core/engine/dice_expression.h"
#include "core/text_ids.h"
#include "support/built_texts.h"
#include "textlib/text_library.h"

using namespace tavu;
using namespace tavu::characters;

// Registers LeftOutReason with Qt's meta-type system so it can be a column type in addColumn and
// be compared by QTEST.
Q_DECLARE_METATYPE(tavu::characters::LeftOutReason)

namespace {

// Value used in the int type column when MapWeaponDamage returns no damage type; mapped() turns an
// empty optional into it before comparing.
constexpr int kNoType = -1;

}  // namespace

class TestWeaponDamage : public QObject {
  Q_OBJECT

 private slots:
  // Columns are the raw weapon text, the expected dice line (empty when no dice are kept), the
  // expected type as an int or kNoType, why part of the text was dropped, and the dropped text
  // itself.
  void mapped_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("diceLine");
    QTest::addColumn<int>("type");
    QTest::addColumn<LeftOutReason>("reason");
    QTest::addColumn<QString>("leftOut");

    // Builds one named row; every string goes through fromUtf8 so rows with non-ASCII text, such
    // as the multiplication sign, keep their bytes.
    const auto row = [](const char* name, const char* text, const char* dice, int type, LeftOutReason reason,
                        const char* leftOut) {
      QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(dice) << type << reason
                          << QString::fromUtf8(leftOut);
    };
    // Shorthand for texts taken whole: the text doubles as the row name, the reason is Nothing and
    // nothing is left out.
    const auto taken = [&row](const char* text, const char* dice, DamageType type) {
      row(text, text, dice, static_cast<int>(type), LeftOutReason::Nothing, "");
    };
    taken("3d+7 cr", "3d+7", DamageType::Crushing);
    taken("1d-4 cr", "1d-4", DamageType::Crushing);
    taken("2d+1 cut", "2d+1", DamageType::Cutting);
    taken("1d+2 imp", "1d+2", DamageType::Impaling);
    taken("1d pi-", "1d", DamageType::Piercing);
    taken("4d pi", "4d", DamageType::Piercing);
    taken("2d+2 pi+", "2d+2", DamageType::LargePiercing);
    taken("6d pi++", "6d", DamageType::LargePiercing);
    // Case is folded: "2D+1 CUT" yields the lower-case dice line "2d+1" and still finds the
    // cutting type.
    taken("2D+1 CUT", "2d+1", DamageType::Cutting);
    // Surrounding and repeated spaces are dropped, and a zero adder vanishes, so "1d+0" becomes
    // "1d".
    taken("  1d+0   cr  ", "1d", DamageType::Crushing);
    // 1000 dice is the largest count kept; the "1001d cr" row below falls to NoDice, in line with
    // the 1000-dice cap that ReadExpression accepts.
    taken("1000d cr", "1000d", DamageType::Crushing);

    // Dice with no type text keep the line and give no type, yet count as nothing left out.
    row("dice alone", "2d-1", "2d-1", kNoType, LeftOutReason::Nothing, "");
    // An armour divisor drops the type along with it: only "2d+1" is kept, there is no type, and
    // leftOut holds everything after the dice, "(2) pi+".
    row("armour divisor", "2d+1(2) pi+", "2d+1", kNoType, LeftOutReason::ArmourDivisor, "(2) pi+");
    row("armour divisor after a space", "3d (0.5) cr", "3d", kNoType, LeftOutReason::ArmourDivisor,
        "(0.5) cr");
    // The divisor is found even after a known type, and that type is then dropped with it.
    row("armour divisor after the type", "4d pi (10)", "4d", kNoType, LeftOutReason::ArmourDivisor,
        "pi (10)");
    // A type word the DamageType enum lacks is UnknownType, and only that word is left out.
    row("type the window has not", "3d burn", "3d", kNoType, LeftOutReason::UnknownType, "burn");
    row("toxic", "1d-1 tox", "1d-1", kNoType, LeftOutReason::UnknownType, "tox");
    // A known type followed by more words is not kept: the reason is ExtraText and leftOut starts
    // at the type, "cr ex".
    row("more after the type", "3d+1 cr ex", "3d+1", kNoType, LeftOutReason::ExtraText, "cr ex");
    row("a follow-up", "1d cut + follow-up 1d burn", "1d", kNoType, LeftOutReason::ExtraText,
        "cut + follow-up 1d burn");
    // A multiplier right after the "d" is cut away from the dice: "6dx3 burn" keeps "6d" and
    // leaves "x3 burn".
    row("a multiplier", "6dx3 burn", "6d", kNoType, LeftOutReason::ExtraText, "x3 burn");
    row("a multiplication sign", "2d×2 cr", "2d", kNoType, LeftOutReason::ExtraText, "×2 cr");
    // Words in parentheses that are no number count as UnknownType, not ArmourDivisor.
    row("words in parentheses", "1d (ignores armour) cr", "1d", kNoType, LeftOutReason::UnknownType,
        "(ignores armour) cr");

    // Every NoDice row keeps no dice line and puts the whole text, unchanged, into leftOut; the
    // empty text gives an empty leftOut.
    row("no dice", "Spcl.", "", kNoType, LeftOutReason::NoDice, "Spcl.");
    row("not yet computed", "sw+1 cut", "", kNoType, LeftOutReason::NoDice, "sw+1 cut");
    row("fixed damage", "5 cr", "", kNoType, LeftOutReason::NoDice, "5 cr");
    row("empty", "", "", kNoType, LeftOutReason::NoDice, "");
    // "1d6" is refused here, although ReadExpression reads "2d6" as two dice plus 6, so a die's
    // side count never turns into an adder.
    row("a die's sides", "1d6 cr", "", kNoType, LeftOutReason::NoDice, "1d6 cr");
    row("zero dice", "0d+3 cr", "", kNoType, LeftOutReason::NoDice, "0d+3 cr");
    row("more dice than a line may roll", "1001d cr", "", kNoType, LeftOutReason::NoDice, "1001d cr");
    // 4294967296 is one past the 32-bit unsigned range, so the adder cannot be held and the whole
    // text is refused.
    row("an adder beyond 32 bits", "1d+4294967296 cr", "", kNoType, LeftOutReason::NoDice,
        "1d+4294967296 cr");
    // A sign with no number after it refuses the whole text, unlike ReadExpression, which rolls
    // "2d+x" with adder 0.
    row("a sign without a number", "2d+ cut", "", kNoType, LeftOutReason::NoDice, "2d+ cut");
  }
  void mapped() {
    QFETCH(QString, text);
    const WeaponDamage damage = MapWeaponDamage(text.toStdString());
    QTEST(QString::fromStdString(damage.diceLine), "diceLine");
    // An empty optional type becomes kNoType so that it fits the int column.
    QTEST(damage.type ? static_cast<int>(*damage.type) : kNoType, "type");
    QTEST(damage.reason, "reason");
    QTEST(QString::fromStdString(damage.leftOut), "leftOut");
    // Whatever line comes out is one the damage window rolls.
    if (!damage.diceLine.empty()) QCOMPARE(ReadExpression(damage.diceLine).status, ExpressionStatus::Rolled);
  }

  // DamageLeftOutMessage must be empty when nothing is left out, including for bare dice, and
  // otherwise must name both the kept dice line and the dropped text.
  void leftOut_isTold() {
    const TextSource& texts = test::BuiltTexts();
    QCOMPARE(DamageLeftOutMessage(texts, MapWeaponDamage("3d+7 cr")), std::string());
    QCOMPARE(DamageLeftOutMessage(texts, MapWeaponDamage("2d-1")), std::string());
    for (const char* text : {"2d+1(2) pi+", "3d burn", "3d+1 cr ex"}) {
      const WeaponDamage damage = MapWeaponDamage(text);
      const std::string message = DamageLeftOutMessage(texts, damage);
      QVERIFY2(message.find(damage.diceLine) != std::string::npos, message.c_str());
      QVERIFY2(message.find(damage.leftOut) != std::string::npos, message.c_str());
    }
    // With no dice at all, the message quotes the whole original text in double quotes.
    const std::string noDice = DamageLeftOutMessage(texts, MapWeaponDamage("Spcl."));
    QVERIFY2(noDice.find("\"Spcl.\"") != std::string::npos, noDice.c_str());
  }

  // Small and huge piercing stand as the nearest types the window has, and say which.
  void nearestType_isTold_data() {
    // Columns are the weapon text, the type spelling that was replaced by a nearby type (empty
    // when the text's own type is used), and the chosen type as an int.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("type");
    QTest::newRow("small piercing") << "1d PI-"
                                    << "PI-" << static_cast<int>(DamageType::Piercing);
    QTest::newRow("huge piercing") << "6d pi++"
                                   << "pi++" << static_cast<int>(DamageType::LargePiercing);
    QTest::newRow("piercing") << "4d pi"
                              << "" << static_cast<int>(DamageType::Piercing);
    QTest::newRow("large piercing") << "2d+2 pi+"
                                    << "" << static_cast<int>(DamageType::LargePiercing);
    // With an armour divisor the type is left out, so nothing is approximated and no message is
    // given, even for "pi++".
    QTest::newRow("left out with a divisor") << "1d(2) pi++"
                                             << "" << kNoType;
  }
  void nearestType_isTold() {
    QFETCH(QString, text);
    QFETCH(QString, written);
    QFETCH(int, type);
    const WeaponDamage damage = MapWeaponDamage(text.toStdString());
    // approximated keeps the spelling as written, case included: "PI-" stays upper case.
    QCOMPARE(QString::fromStdString(damage.approximated), written);
    const QString message = QString::fromStdString(DamageApproximatedMessage(test::BuiltTexts(), damage));
    // A message appears exactly when something was approximated.
    QCOMPARE(message.isEmpty(), written.isEmpty());
    if (!written.isEmpty()) {
      QVERIFY2(message.contains(QLatin1Char('"') + written + QLatin1Char('"')), qPrintable(message));
      // The message must also name the chosen type by its text, found at id kDamageTypeBase plus
      // the type's int value.
      QVERIFY2(message.contains(test::BuiltText(text::kDamageTypeBase + type)), qPrintable(message));
    }
  }
};

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(TestWeaponDamage)
#include "test_weapon_damage.moc"
