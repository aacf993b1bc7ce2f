// Modifiers on rolls: the effective value with its range, once and lasting modifiers in
// the list, the line and the log's words, and the stored forms read as hostile input.
#include <QTest>
#include <string>

#include "core/modifiers/effective_value.h"
#include "core/modifiers/modifier_forms.h"
#include "core/modifiers/modifier_line.h"
#include "core/modifiers/ready_list.h"
#include "core/text_ids.h"
#include "support/built_texts.h"
#include "textlib/text_library.h"

using namespace tavu;

namespace {
// A once-modifier of -2 whose kind defaults to Success, so Shock() and Shock(ModifierKind::Attack)
// differ only by kind; tests compare lists of these with ==.
Modifier Shock(ModifierKind kind = ModifierKind::Success) { return {"Shock", -2, kind, ModifierSpan::Once}; }
// The lasting counterpart, +1, used to show what a roll does not spend.
Modifier Aim(ModifierKind kind = ModifierKind::Success) { return {"Aim", 1, kind, ModifierSpan::Lasting}; }
}  // namespace

class TestModifiers : public QObject {
  Q_OBJECT

 private slots:
  // effectiveValue holds every result to 3 .. 30; for example 4 - 5 = -1 is held at 3 and reports
  // clamped, while 5 - 2 = 3 lands on the bottom exactly and does not.
  void effectiveValue_data() {
    QTest::addColumn<int>("base");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("clamped");
    QTest::newRow("none") << 12 << QList<int>{} << 12 << false;
    QTest::newRow("shock and aim") << 12 << QList<int>{-2, 1} << 11 << false;
    QTest::newRow("down to the bottom exactly") << 5 << QList<int>{-2} << 3 << false;
    QTest::newRow("held at the bottom") << 4 << QList<int>{-5} << 3 << true;
    QTest::newRow("held at the top") << 28 << QList<int>{4} << 30 << true;
    // 10 + 20 + 20 - 5 = 45, held at 30: each value may be as large as a single modifier allows
    // and the sum still stays in range.
    QTest::newRow("largest values") << 10 << QList<int>{20, 20, -5} << 30 << true;
  }
  void effectiveValue() {
    QFETCH(int, base);
    QFETCH(QList<int>, values);
    QFETCH(int, value);
    QFETCH(bool, clamped);
    std::vector<Modifier> modifiers;
    // Kind and span play no part in the sum, so every value goes in as a once Success modifier.
    for (int v : values) modifiers.push_back({"m", v, ModifierKind::Success, ModifierSpan::Once});
    const EffectiveValue effective = EffectiveOf(base, modifiers, 3, 30);
    QCOMPARE(effective.value, value);
    QCOMPARE(effective.clamped, clamped);
    // The base is kept as given, unclamped, beside the result.
    QCOMPARE(effective.base, base);
  }

  // A roll spends only the once-modifiers of its own kind.
  void onceModifiers_goAfterTheirKindsRoll() {
    // In order: Success once, Success lasting, Attack once.
    ModifierList list;
    QVERIFY(list.Add(Shock()));
    QVERIFY(list.Add(Aim()));
    QVERIFY(list.Add(Shock(ModifierKind::Attack)));
    // Lasting modifiers apply too, so Success counts Shock and Aim: 2.
    QCOMPARE(list.Applying(ModifierKind::Success).size(), std::size_t{2});
    // Only Success once-modifiers are removed and returned; the list keeps the rest in their
    // order.
    const std::vector<Modifier> spent = list.UseOnce(ModifierKind::Success);
    QCOMPARE(spent, std::vector<Modifier>{Shock()});
    QCOMPARE(list.Items(), (std::vector<Modifier>{Aim(), Shock(ModifierKind::Attack)}));
    // A second roll finds nothing left to spend.
    QVERIFY(list.UseOnce(ModifierKind::Success).empty());
  }

  void list_refusesBadModifiersAndKeepsItsBound() {
    ModifierList list;
    // Each refused modifier leaves the list empty: an empty name, a newline in the name, the value
    // 21, and a name one byte over kModifierNameBytes.
    QVERIFY(!list.Add({"", 1, ModifierKind::Success, ModifierSpan::Once}));
    QVERIFY(!list.Add({"a\nb", 1, ModifierKind::Success, ModifierSpan::Once}));
    QVERIFY(!list.Add({"far", 21, ModifierKind::Success, ModifierSpan::Once}));
    QVERIFY(
        !list.Add({std::string(kModifierNameBytes + 1, 'x'), 1, ModifierKind::Success, ModifierSpan::Once}));
    // Equal modifiers are allowed, so the list fills to its bound with copies of Aim.
    for (std::size_t i = 0; i < kModifierListMaximum; ++i) QVERIFY(list.Add(Aim()));
    QVERIFY(!list.Add(Aim()));
    list.RemoveAt(kModifierListMaximum + 3);  // out of range: nothing happens
    QCOMPARE(list.Items().size(), kModifierListMaximum);
  }

  void line_namesEachModifierAndTheValue() {
    const TextLibrary& texts = test::BuiltTexts();
    const std::vector<Modifier> modifiers{Shock(), Aim()};
    // A negative value is written with U+2212, a positive one with +, and the effective value
    // follows the colon.
    QCOMPARE(QString::fromStdString(ModifierLineText(texts, ModifierKind::Success, modifiers,
                                                     EffectiveOf(12, modifiers, 3, 30))),
             QStringLiteral("Skill 12, \u22122 Shock, +1 Aim: 11"));
    // 28 + 5 = 33 is held at 30, and the line gives both the limit and the sum asked for.
    const std::vector<Modifier> big{{"Aim", 5, ModifierKind::Success, ModifierSpan::Once}};
    QCOMPARE(QString::fromStdString(
                 ModifierLineText(texts, ModifierKind::Success, big, EffectiveOf(28, big, 3, 30))),
             QStringLiteral("Skill 28, +5 Aim: 30 (the rule's limit; 33 asked)"));
    // A reaction base carries its sign, as does the result, in the range -20 .. 20.
    const std::vector<Modifier> reaction{{"Bribe", 2, ModifierKind::Reaction, ModifierSpan::Once}};
    QCOMPARE(QString::fromStdString(ModifierLineText(texts, ModifierKind::Reaction, reaction,
                                                     EffectiveOf(-1, reaction, -20, 20))),
             QStringLiteral("Reaction \u22121, +2 Bribe: +1"));
    // The modifiers follow the given inputs text after "; modifiers"; with no modifiers the text
    // comes back unchanged.
    QCOMPARE(QString::fromStdString(
                 InputsWithModifiers(texts, "Skill 12", modifiers, EffectiveOf(12, modifiers, 3, 30))),
             QStringLiteral("Skill 12; modifiers \u22122 Shock, +1 Aim: 11"));
    QCOMPARE(InputsWithModifiers(texts, "Skill 12", {}, EffectiveOf(12, {}, 3, 30)), std::string("Skill 12"));
  }

  // A name is text, never a template: conversions in it reach the line as typed.
  void line_takesNamesAsPlainText() {
    // The range -99 .. 99 keeps 10 - 1 = 9 unclamped, so only the name's handling is tested.
    const std::vector<Modifier> odd{{"%s%n%d", -1, ModifierKind::Attack, ModifierSpan::Once}};
    QCOMPARE(QString::fromStdString(ModifierLineText(test::BuiltTexts(), ModifierKind::Attack, odd,
                                                     EffectiveOf(10, odd, -99, 99))),
             QStringLiteral("Skill 10, \u22121 %s%n%d: 9"));
  }

  // Two kinds, both spans and a name with a non-ASCII dash and spaces must survive writing and
  // reading unchanged.
  void storedForm_roundTrips() {
    const std::vector<Modifier> modifiers{
        Shock(),
        Aim(ModifierKind::Reaction),
        {"Dunkelheit – Nacht", -3, ModifierKind::ContestRight, ModifierSpan::Lasting}};
    const ReadModifiers read = ReadModifierForm(WriteModifierForm(modifiers));
    QCOMPARE(read.modifiers, modifiers);
    QCOMPARE(read.refused, std::size_t{0});
  }

  void storedForm_refusesBadLinesWithACount_data() {
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("refused");
    // Fields are kind, span, value and name, split by tabs.
    QTest::newRow("good") << QByteArray("attack\tonce\t-2\tShock\n") << 1 << 0;
    // A leading plus sign and a CR before the newline are accepted.
    QTest::newRow("plus sign and CRLF") << QByteArray("success\tlasting\t+1\tAim\r\n") << 1 << 0;
    QTest::newRow("unknown kind") << QByteArray("magic\tonce\t1\tX\n") << 0 << 1;
    QTest::newRow("unknown span") << QByteArray("attack\tforever\t1\tX\n") << 0 << 1;
    QTest::newRow("value too large") << QByteArray("attack\tonce\t21\tX\n") << 0 << 1;
    // A value past any integer range is refused and counted, never wrapped.
    QTest::newRow("value huge") << QByteArray("attack\tonce\t99999999999999\tX\n") << 0 << 1;
    QTest::newRow("value not a number") << QByteArray("attack\tonce\t1x\tX\n") << 0 << 1;
    QTest::newRow("empty value") << QByteArray("attack\tonce\t\tX\n") << 0 << 1;
    QTest::newRow("empty name") << QByteArray("attack\tonce\t1\t\n") << 0 << 1;
    // A tab inside the name makes a fifth field, and the line is refused.
    QTest::newRow("tab in name") << QByteArray("attack\tonce\t1\tA\tB\n") << 0 << 1;
    QTest::newRow("control byte in name") << QByteArray("attack\tonce\t1\tA\x07\n") << 0 << 1;
    QTest::newRow("too few fields") << QByteArray("attack\tonce\n") << 0 << 1;
    // Blank lines are neither kept nor counted as refused.
    QTest::newRow("blank lines skipped") << QByteArray("\n\nattack\tonce\t1\tA\n\n") << 1 << 0;
    // The last line needs no newline; the bad line between good ones costs only itself.
    QTest::newRow("one bad among good")
        << QByteArray("attack\tonce\t1\tA\nbad\nreaction\tonce\t2\tB") << 2 << 1;
  }
  void storedForm_refusesBadLinesWithACount() {
    QFETCH(QByteArray, form);
    QFETCH(int, kept);
    QFETCH(int, refused);
    // The view is given the array's size explicitly rather than relying on a terminating null.
    const ReadModifiers read = ReadModifierForm(std::string_view(form.constData(), form.size()));
    QCOMPARE(static_cast<int>(read.modifiers.size()), kept);
    QCOMPARE(static_cast<int>(read.refused), refused);
  }

  void storedForm_boundsSizeAndCount() {
    std::string many;
    // Five lines past kModifierListMaximum, all of them valid.
    for (std::size_t i = 0; i < kModifierListMaximum + 5; ++i) many += "attack\tonce\t1\tA\n";
    const ReadModifiers read = ReadModifierForm(many);
    QCOMPARE(read.modifiers.size(), kModifierListMaximum);
    // Lines past the bound are counted as refused, not dropped silently.
    QCOMPARE(read.refused, std::size_t{5});
    // One byte over kModifierFormBytes: tooLarge is set and nothing is read at all.
    const ReadModifiers huge = ReadModifierForm(std::string(kModifierFormBytes + 1, 'a'));
    QVERIFY(huge.tooLarge);
    QVERIFY(huge.modifiers.empty());
  }

  void readyList_isNamedAndValid() {
    // The ready modifiers take their names from the text library, so the first is the library's
    // kReadyShock text.
    const std::vector<Modifier> ready = DefaultReadyList(test::BuiltTexts());
    QVERIFY(ready.size() >= 5);
    for (const Modifier& modifier : ready) QVERIFY(IsValidModifier(modifier));
    QCOMPARE(QString::fromStdString(ready.front().name), test::BuiltText(text::kReadyShock));
  }
};

QTEST_GUILESS_MAIN(TestModifiers)
#include "test_modifiers.moc"
