// Filling text templates: printf's flags, widths and precisions for %d and %s, and
// readable text, never a crash, for templates that do not match their arguments.
#include <QTest>
#include <QVariantList>
#include <climits>

#include "textlib/text_format.h"

using namespace tavu;

namespace {

// Up to three arguments from a QVariantList: integers as numbers, everything else as text.
std::string Format(const QString& pattern, const QVariantList& args) {
  // Only Int and LongLong count as numbers, so a bool, a double or a QString of digits all go in
  // as text, which the "text given to %d" rows rely on.
  std::vector<FormatArg> values;
  for (const QVariant& a : args) {
    if (a.typeId() == QMetaType::LongLong || a.typeId() == QMetaType::Int)
      values.emplace_back(std::int64_t{a.toLongLong()});
    else
      values.emplace_back(a.toString().toStdString());
  }
  const std::string text = pattern.toStdString();
  // The braced list is spelled out for each count; a fourth or later argument is dropped, so at
  // most three reach FormatText.
  switch (values.size()) {
    case 0:
      return FormatText(text, {});
    case 1:
      return FormatText(text, {values[0]});
    case 2:
      return FormatText(text, {values[0], values[1]});
    default:
      return FormatText(text, {values[0], values[1], values[2]});
  }
}

}  // namespace

class TestTextFormat : public QObject {
  Q_OBJECT

 private slots:
  void format_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("expected");
    // é is built from its bytes so that the rows below can show that widths and precisions count
    // characters, not bytes.
    const QString e = QString::fromUtf8("\xC3\xA9");  // é, two bytes in UTF-8
    // Numbers.
    QTest::newRow("plain") << "a %d b" << QVariantList{42} << "a 42 b";
    QTest::newRow("negative") << "%d" << QVariantList{-3} << "-3";
    QTest::newRow("i and u") << "%i %u" << QVariantList{1, 2} << "1 2";
    QTest::newRow("plus flag") << "%+d %+d %+d" << QVariantList{5, 0, -5} << "+5 +0 -5";
    QTest::newRow("space flag") << "[% d][% d]" << QVariantList{5, -5} << "[ 5][-5]";
    QTest::newRow("plus beats space") << "%+ d" << QVariantList{5} << "+5";
    QTest::newRow("width") << "[%5d]" << QVariantList{42} << "[   42]";
    QTest::newRow("left align") << "[%-5d]" << QVariantList{42} << "[42   ]";
    // The sign comes before the zero padding: -42 in width 5 is "-0042", not zeros followed by the
    // sign.
    QTest::newRow("zero pad after sign") << "[%05d][%+05d]" << QVariantList{-42, 42} << "[-0042][+0042]";
    QTest::newRow("left beats zero") << "[%-05d]" << QVariantList{42} << "[42   ]";
    QTest::newRow("precision") << "[%.3d][%5.3d]" << QVariantList{7, -7} << "[007][ -007]";
    // With a precision the zero flag is ignored: 7 at precision 3 is 007, which width 5 then pads
    // with spaces.
    QTest::newRow("precision drops zero flag") << "[%05.3d]" << QVariantList{7} << "[  007]";
    // Zero at precision 0 prints no digits at all, so only the width's spaces remain.
    QTest::newRow("zero with precision 0") << "[%.0d][%3.0d]" << QVariantList{0, 0} << "[][   ]";
    QTest::newRow("length modifiers") << "%ld %lld %hd" << QVariantList{1, 2, 3} << "1 2 3";
    // Both int64 extremes must come out whole, including LLONG_MIN, whose magnitude does not fit
    // in a signed 64-bit value.
    QTest::newRow("int64 extremes") << "%d %d" << QVariantList{qint64(LLONG_MIN), qint64(LLONG_MAX)}
                                    << "-9223372036854775808 9223372036854775807";
    QTest::newRow("narrow width") << "[%1d]" << QVariantList{12345} << "[12345]";
    // Texts.
    QTest::newRow("text") << "<%s>" << QVariantList{"abc"} << "<abc>";
    QTest::newRow("text width") << "[%5s][%-5s]" << QVariantList{"ab", "ab"} << "[   ab][ab   ]";
    QTest::newRow("text precision") << "[%.2s][%4.1s]" << QVariantList{"abc", "xyz"} << "[ab][   x]";
    QTest::newRow("empty text") << "[%s]" << QVariantList{""} << "[]";
    // The argument's own % signs are copied and not read as conversions, so the following %d still
    // takes the 1.
    QTest::newRow("text with percent is not reread") << "%s %d" << QVariantList{"%d%s", 1} << "%d%s 1";
    // Precision 2 keeps the two characters a and é, three bytes, rather than splitting é's two
    // bytes.
    QTest::newRow("precision keeps whole characters")
        << "[%.2s]" << QVariantList{"a" + e + "b"} << "[a" + e + "]";
    QTest::newRow("width counts characters") << "[%3s]" << QVariantList{e} << "[  " + e + "]";
    // Percent signs.
    QTest::newRow("double percent") << "100%% of %d%%" << QVariantList{5} << "100% of 5%";
    QTest::newRow("dangling percent") << "50%" << QVariantList{} << "50%";
    QTest::newRow("dangling flags") << "a %-0" << QVariantList{1} << "a %-0";
    QTest::newRow("dangling width") << "a %12" << QVariantList{1} << "a %12";
    // A kept %x does not use up an argument: the 7 goes to the %d after it. Dangling and star
    // forms are likewise copied unchanged.
    QTest::newRow("unknown conversion kept") << "%x %d" << QVariantList{7} << "%x 7";
    QTest::newRow("star width kept") << "%*d" << QVariantList{7} << "%*d";
    // Mismatches.
    QTest::newRow("more conversions than arguments")
        << "%d and %d and %s" << QVariantList{1} << "1 and %d and %s";
    QTest::newRow("no arguments") << "%s: %5d" << QVariantList{} << "%s: %5d";
    QTest::newRow("fewer conversions than arguments") << "%d" << QVariantList{1, 2, 3} << "1";
    QTest::newRow("text given to %d") << "[%d][%4d]" << QVariantList{"ab", "ab"} << "[ab][  ab]";
    // Text given to %d keeps its width, but the zero flag then pads with spaces.
    QTest::newRow("text given to %05d pads with spaces") << "[%05d]" << QVariantList{"ab"} << "[   ab]";
    // A number given to %s is written as text, so precision 1 on -42 keeps only the minus sign.
    QTest::newRow("number given to %s") << "[%s][%.1s][%4s]" << QVariantList{42, -42, 7} << "[42][-][   7]";
  }
  void format() {
    QFETCH(QString, pattern);
    QFETCH(QVariantList, args);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(Format(pattern, args)), expected);
  }

  // Widths and precisions beyond any sense are capped rather than honoured or overflowed.
  void hugeWidthsAreCapped_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QVariantList>("args");
    // These widths go past 64 bits, or lie just past INT_MAX and UINT_MAX, so a parser without a
    // cap would wrap or pad by gigabytes.
    QTest::newRow("width") << "%999999999999999999999d" << QVariantList{1};
    QTest::newRow("precision") << "%.99999999999d" << QVariantList{1};
    QTest::newRow("text width") << "%2147483648s" << QVariantList{"x"};
    QTest::newRow("text precision") << "%.4294967296s" << QVariantList{"x"};
  }
  void hugeWidthsAreCapped() {
    QFETCH(QString, pattern);
    QFETCH(QVariantList, args);
    const std::string out = Format(pattern, args);
    QVERIFY(!out.empty());
    // The output must fit in 257 bytes and still end with the argument itself, so a cap that cut
    // the argument instead of the padding fails.
    QVERIFY(out.size() <= 257);
    QCOMPARE(out.back(), pattern.endsWith('d') ? '1' : 'x');
  }
};

QTEST_MAIN(TestTextFormat)
#include "test_text_format.moc"
