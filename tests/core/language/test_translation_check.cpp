// The translator's check: a library's faults against the English one, and the reading
// of resource scripts, which must agree with windres on the whole English library.
#include <QFile>
#include <QTest>
#include <string>

#include "core/language/resource_script.h"
#include "core/language/translation_check.h"
#include "support/built_texts.h"
#include "textlib/text_library.h"

using namespace tavu;

namespace {

// The English script in the source tree; scriptReader_agreesWithWindres expects every text in it
// to match test::BuiltTexts() number for number.
const QString kEnglishScript = QStringLiteral(TAVU_TEST_SOURCE_DIR "/../resources/texts/tavu.rc");
// The fixture scripts: the English script at the top, and translations that must pass under good/.
const QString kScripts = QStringLiteral(TAVU_TRANSLATION_SCRIPTS);

// A file that cannot be opened stops the whole run through qFatal rather than failing one test;
// parse errors are not checked here but left in the returned script's errors.
ResourceScript ReadScript(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  return ReadResourceScript(file.readAll().toStdString());
}

// Keeps only the texts and the Translation language, the two parts CheckTranslation compares; the
// script's errors are dropped.
LibraryTexts TextsOf(const ResourceScript& script) { return {script.texts, script.translation}; }

// The fixture's English texts.
LibraryTexts English() { return TextsOf(ReadScript(kScripts + QStringLiteral("/tavu.rc"))); }

// The fixture's German texts, which pass.
LibraryTexts German() { return TextsOf(ReadScript(kScripts + QStringLiteral("/good/tavu-de.rc"))); }

// Joins with newlines so that a list of faults compares as one string; an empty list gives an
// empty QString, which is what a passing check is compared with.
QString Joined(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << QString::fromStdString(line);
  return list.join(QLatin1Char('\n'));
}

}  // namespace

class TestTranslationCheck : public QObject {
  Q_OBJECT

 private slots:
  void goodTranslations_pass();
  void faults_data();
  void faults();
  void scriptReader_agreesWithWindres();
  void scriptReader_reportsWhatWindresRefuses_data();
  void scriptReader_reportsWhatWindresRefuses();
};

void TestTranslationCheck::goodTranslations_pass() {
  // Both fixtures must give no fault at all, not merely fewer than some limit.
  QCOMPARE(Joined(CheckTranslation(English(), German(), "de")), QString());
  const LibraryTexts brazilian = TextsOf(ReadScript(kScripts + QStringLiteral("/good/tavu-pt-BR.rc")));
  QCOMPARE(Joined(CheckTranslation(English(), brazilian, "pt-BR")), QString());
  // A text with typographic quotes and an umlaut must come out of the reader byte for byte as the
  // literal here.
  QCOMPARE(German().texts.at(10300), std::string("Die Zeile „%s“ der Würfelliste ist nicht lesbar."));
}

void TestTranslationCheck::faults_data() {
  // Each row changes the passing German library in one way and finds that one fault.
  QTest::addColumn<int>("number");    // the German text changed; 0 for none
  QTest::addColumn<QString>("text");  // its new text; "-" leaves it out
  QTest::addColumn<int>("language");  // the Translation entry; -1 for none
  QTest::addColumn<QString>("tag");
  QTest::addColumn<QString>("fault");
  // Erasing 11408 from German gives the fault, which quotes the English text so the translator
  // sees what is missing.
  QTest::newRow("missing number") << 11408 << "-" << 0x0407 << "de"
                                  << "11408: missing (English \"Check\")";
  QTest::newRow("extra number") << 11409 << "Wettstreit" << 0x0407 << "de"
                                << "11409: not a number of the English library";
  QTest::newRow("empty text") << 11408 << "" << 0x0407 << "de"
                              << "11408: empty (English \"Check\")";
  // The fault lists the German conversions in their order, then the English ones, so the same
  // conversions in another order are still a fault.
  QTest::newRow("swapped %d and %s")
      << 10399 << "Höchstens %d Würfel: „%s“" << 0x0407 << "de"
      << "10399: conversions %d %s, English %s %d (\"Höchstens %d Würfel: „%s“\")";
  // A flag is part of a conversion: %d and %+d do not match.
  QTest::newRow("sign dropped") << 10002 << "Fehlschlag (%d)" << 0x0407 << "de"
                                << "10002: conversions %d, English %+d (\"Fehlschlag (%d)\")";
  // "%d% der" reads as %d and then "% d", a conversion with a space flag, where English has %d and
  // a literal %%.
  QTest::newRow("percent sign not doubled")
      << 17010 << "in %d% der Fälle" << 0x0407 << "de"
      << "17010: conversions %d % d, English %d %% (\"in %d% der Fälle\")";
  // The quoted text keeps its newline as it is.
  QTest::newRow("conversion lost") << 10104 << "\nDifferenz" << 0x0407 << "de"
                                   << "10104: conversions none, English %d (\"\nDifferenz\")";
  // Rows with number 0 leave every text alone, so only the language line can be at fault.
  QTest::newRow("language of another tag")
      << 0 << "" << 0x0407 << "pt-BR"
      << "language: 0x0407 (de) in the Translation entry does not match its tag pt-BR";
  // faults() turns -1 into an empty language, so the entry is absent rather than zero.
  QTest::newRow("no Translation entry")
      << 0 << "" << -1 << "de"
      << "language: the version resource has no Translation entry; it needs one for its tag de";
  QTest::newRow("language Tavu does not name")
      << 0 << "" << 0x0422 << "de"
      << "language: 0x0422 in the Translation entry is no language Tavu names";
}

void TestTranslationCheck::faults() {
  QFETCH(int, number);
  QFETCH(QString, text);
  QFETCH(int, language);
  QFETCH(QString, tag);
  QFETCH(QString, fault);
  // A fresh copy of the passing library for each row, so no row's change leaks into another.
  LibraryTexts german = German();
  // Erasing or assigning; assigning to a number German lacks adds it, as the "extra number" row
  // needs.
  if (number != 0 && text == QStringLiteral("-"))
    german.texts.erase(number);
  else if (number != 0)
    german.texts[number] = text.toStdString();
  // The language is set in every row, so rows that change a text must carry German's own 0x0407 to
  // stay clean there.
  german.language =
      language < 0 ? std::nullopt : std::optional<std::uint16_t>(static_cast<std::uint16_t>(language));
  // The whole joined list must equal the one fault, so a second fault from the same change fails
  // the row.
  QCOMPARE(Joined(CheckTranslation(English(), german, tag.toStdString())), fault);
}

// Every number of the English script reads as windres built it into the library, and the
// library holds no number the script lacks.
void TestTranslationCheck::scriptReader_agreesWithWindres() {
  const ResourceScript script = ReadScript(kEnglishScript);
  QCOMPARE(Joined(script.errors), QString());
  // The English library's Translation entry must be read as 0x0809.
  QCOMPARE(script.translation, std::optional<std::uint16_t>(0x0809));
  const TextLibrary& built = test::BuiltTexts();
  std::size_t builtCount = 0;
  // Covers every 16-bit number, the whole range the reader accepts; a number absent from either
  // side counts as an empty text.
  for (int number = 0; number <= 0xFFFF; ++number) {
    const std::string text = built.Text(number);
    if (!text.empty()) ++builtCount;
    const auto found = script.texts.find(number);
    // A number the script lacks reads as empty, as Text() gives for a number the library lacks.
    const std::string read = found == script.texts.end() ? std::string() : found->second;
    QVERIFY2(read == text, qPrintable(QStringLiteral("%1: read \"%2\", built \"%3\"")
                                          .arg(number)
                                          .arg(QString::fromStdString(read), QString::fromStdString(text))));
  }
  // The loop alone lets a script entry with an empty text match an absent built text; such an
  // entry makes the sizes differ here.
  QCOMPARE(builtCount, script.texts.size());
}

// Each row is one script and its whole error list joined by newlines; lines count from 1 at
// STRINGTABLE.
void TestTranslationCheck::scriptReader_reportsWhatWindresRefuses_data() {
  QTest::addColumn<QString>("script");
  QTest::addColumn<QString>("error");
  QTest::newRow("number twice") << "STRINGTABLE\nBEGIN\n 1 \"a\"\n 1 \"b\"\nEND\n"
                                << "line 4: text 1 is written twice";
  QTest::newRow("no text") << "STRINGTABLE\nBEGIN\n 1\nEND\n"
                           << "line 3: text 1 has no text after its number";
  QTest::newRow("text not closed") << "STRINGTABLE\nBEGIN\n 1 \"a\nEND\n"
                                   << "line 3: a text is not closed on its line";
  QTest::newRow("name for a number") << "STRINGTABLE\nBEGIN\n IDS_X \"a\"\nEND\n"
                                     << "line 3: \"IDS_X\" is not a text number";
  // 65536 is one past the largest 16-bit number and gets the same error as a name.
  QTest::newRow("number too large") << "STRINGTABLE\nBEGIN\n 65536 \"a\"\nEND\n"
                                    << "line 3: \"65536\" is not a text number";
  QTest::newRow("no END") << "STRINGTABLE\nBEGIN\n 1 \"a\"\n"
                          << "the last STRINGTABLE has no END";
  // Braces for BEGIN and END, a comma after the number, an L prefix, and the escapes \t, \x41 and
  // \101 must all read without error.
  QTest::newRow("read as windres reads") << "STRINGTABLE { 1, L\"a\\tb\"\n 2 \"\\x41\\101\"\n}\n"
                                         << "";
}

void TestTranslationCheck::scriptReader_reportsWhatWindresRefuses() {
  QFETCH(QString, script);
  QFETCH(QString, error);
  const ResourceScript read = ReadResourceScript(script.toStdString());
  QCOMPARE(Joined(read.errors), error);
  // Only the error-free row has texts 1 and 2 to check.
  if (error.isEmpty()) {
    // The escapes are decoded: \t to a tab, and \x41 and \101 each to A.
    QCOMPARE(read.texts.at(1), std::string("a\tb"));
    QCOMPARE(read.texts.at(2), std::string("AA"));
  }
}

QTEST_MAIN(TestTranslationCheck)
#include "test_translation_check.moc"
