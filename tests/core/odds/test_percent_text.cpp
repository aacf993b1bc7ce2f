// How a chance is written: one decimal, and the two ends that must not round to 0 or 100.
#include <QTest>

#include "core/language/number_format.h"
#include "core/odds/percent_text.h"

using namespace tavu;

class TestPercentText : public QObject {
  Q_OBJECT

 private slots:
  void percent_data() {
    QTest::addColumn<double>("chance");
    QTest::addColumn<QString>("text");
    QTest::newRow("never") << 0.0 << "0.0%";
    QTest::newRow("certain") << 1.0 << "100.0%";
    QTest::newRow("half") << 0.5 << "50.0%";
    // 160/216 = 0.74074..., written 74.1%.
    QTest::newRow("3d6 at most 12") << 160.0 / 216 << "74.1%";
    // 1/216 = 0.463%, rounding up to 0.5%.
    QTest::newRow("one in 216 rounds up") << 1.0 / 216 << "0.5%";
    // 0.05% rounds up to 0.1% and is written as such.
    QTest::newRow("just enough for 0.1%") << 0.0005 << "0.1%";
    // 0.0499% would round to 0.0%; a chance above zero is written <0.1% instead, while 0.0 itself
    // gives 0.0%.
    QTest::newRow("below 0.05%") << 0.000499 << "<0.1%";
    QTest::newRow("one in 46,656") << 1.0 / 46656 << "<0.1%";
    QTest::newRow("vanishingly small") << 1e-300 << "<0.1%";
    // 99.949% rounds down to 99.9%.
    QTest::newRow("rounds to 99.9%") << 0.99949 << "99.9%";
    // 99.95% would round to 100.0%, so it is written >99.9% rather than as certain.
    QTest::newRow("from 99.95%") << 0.9995 << ">99.9%";
    QTest::newRow("all but one in 46,656") << 1 - 1.0 / 46656 << ">99.9%";
    QTest::newRow("all but nothing") << 1 - 1e-15 << ">99.9%";
  }
  void percent() {
    QFETCH(double, chance);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(PercentText(chance)), text);
  }

  void oneDecimal_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 7.0 << "7.0";
    // 8.25 is exact in binary and rounds up to 8.3.
    QTest::newRow("half up") << 8.25 << "8.3";
    QTest::newRow("negative") << -1.5 << "-1.5";
    // -0.04 rounds to zero and is written without a minus sign.
    QTest::newRow("tiny negative is no minus") << -0.04 << "0.0";
    QTest::newRow("large") << 3500.0 << "3500.0";
  }
  void oneDecimal() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(OneDecimalText(value)), text);
  }

  // Each language's decimal sign and percent spacing; a language not in the table, or no
  // language, writes as English does.
  void byLanguage_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("decimal");
    // German puts a no-break space between the number and the percent sign.
    const QString nbsp(QChar(0x00a0));
    QTest::newRow("English") << "en" << 0.5 << "50.0%"
                             << "0.5";
    // OneDecimalText has no ends to guard: 0.9999 gives 1.0 while the percent gives >99.9%.
    QTest::newRow("English of a region") << "en-GB" << 0.9999 << ">99.9%"
                                         << "1.0";
    QTest::newRow("German") << "de" << 0.5 << "50,0" + nbsp + "%"
                            << "0,5";
    QTest::newRow("German, tiny chance") << "de" << 1e-9 << "<0,1" + nbsp + "%"
                                         << "0,0";
    // de-AT writes as de, found by its base language.
    QTest::newRow("German, almost certain") << "de-AT" << 0.9996 << ">99,9" + nbsp + "%"
                                            << "1,0";
    // Brazilian Portuguese uses a decimal comma but no space before the percent sign.
    QTest::newRow("Brazilian Portuguese") << "pt-BR" << 0.741 << "74,1%"
                                          << "0,7";
    QTest::newRow("Portuguese by base language") << "pt-PT" << 0.0005 << "0,1%"
                                                 << "0,0";
    QTest::newRow("unknown language") << "fi" << 0.5 << "50.0%"
                                      << "0.5";
    QTest::newRow("no language") << "" << 0.5 << "50.0%"
                                 << "0.5";
  }
  void byLanguage() {
    QFETCH(QString, tag);
    QFETCH(double, value);
    QFETCH(QString, percent);
    QFETCH(QString, decimal);
    // Both texts are written with the one format made from the tag.
    const NumberFormat format = NumberFormatOf(tag.toStdString());
    QCOMPARE(QString::fromStdString(PercentText(value, format)), percent);
    QCOMPARE(QString::fromStdString(OneDecimalText(value, format)), decimal);
  }
};

QTEST_MAIN(TestPercentText)
#include "test_percent_text.moc"
