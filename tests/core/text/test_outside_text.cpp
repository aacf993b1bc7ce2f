// Format characters in outside text: each is replaced where it stands, everything else
// (other scripts, emoji, bytes that are not UTF-8) is kept byte for byte.
#include <QTest>
#include <string>

#include "core/text/outside_text.h"

using namespace tavu;

// Lets QTest data columns and QFETCH carry std::string, which Qt's meta-type system does not know
// by default.
Q_DECLARE_METATYPE(std::string)

class TestOutsideText : public QObject {
  Q_OBJECT

 private slots:
  void neutralise_data() {
    QTest::addColumn<std::string>("outside");
    QTest::addColumn<std::string>("shown");
    // These three bytes replace each format character whatever its own length. For example, the
    // four-byte tag row "a" plus four bytes plus "z" (six bytes) becomes "a", mark, "z" (five
    // bytes).
    const std::string mark = "\xEF\xBF\xBD";
    QTest::newRow("plain") << std::string("Iotha <b>") << std::string("Iotha <b>");
    QTest::newRow("other scripts kept") << std::string("J\xC3\xBCrgen \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D")
                                        << std::string("J\xC3\xBCrgen \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");
    QTest::newRow("right-to-left override") << std::string("\xE2\x80\xAEMG") << mark + "MG";
    QTest::newRow("marks and isolates")
        << std::string("G\xE2\x80\x8FM\xE2\x81\xA6!\xE2\x81\xA9") << "G" + mark + "M" + mark + "!" + mark;
    QTest::newRow("zero width space, soft hyphen, BOM")
        << std::string("\xE2\x80\x8B\xC2\xAD\xEF\xBB\xBFx") << mark + mark + mark + "x";
    QTest::newRow("tag characters (4 bytes)") << std::string("a\xF3\xA0\x80\x81z") << "a" + mark + "z";
    QTest::newRow("emoji kept") << std::string("\xF0\x9F\x8E\xB2") << std::string("\xF0\x9F\x8E\xB2");
    QTest::newRow("nearest neighbours kept") << std::string("\xE2\x80\x8A\xE2\x80\x90\xE2\x80\xAF")
                                             << std::string("\xE2\x80\x8A\xE2\x80\x90\xE2\x80\xAF");
    // Bytes that do not decode pass through unchanged, so only well-formed sequences of format
    // characters may be replaced.
    QTest::newRow("broken UTF-8 kept")
        << std::string("\xE2\x80 \xFF\xC0\xAE") << std::string("\xE2\x80 \xFF\xC0\xAE");
    // A sequence cut short by the end of the input is kept, so the scan must not read past the end
    // when it sees an incomplete lead.
    QTest::newRow("truncated mark at the end kept") << std::string("x\xE2\x80") << std::string("x\xE2\x80");
    QTest::newRow("empty") << std::string() << std::string();
  }

  void neutralise() {
    QFETCH(std::string, outside);
    QFETCH(std::string, shown);
    QCOMPARE(NeutraliseFormatCharacters(outside), shown);
  }
};

// No QApplication is created, so the function under test has to work without one.
QTEST_APPLESS_MAIN(TestOutsideText)
#include "test_outside_text.moc"
