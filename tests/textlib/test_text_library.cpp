// The text library: the built library, fixture libraries, and damaged or hostile files.
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <cstdint>
#include <map>
#include <vector>

#include "support/crowded_library.h"
#include "support/test_environment.h"
#include "textlib/text_format.h"
#include "textlib/text_library.h"
#include "textlib/text_utf16.h"
#include "ui/shell/library_file.h"
#include "ui/shell/session.h"

using namespace tavu;

namespace {

using Bytes = std::vector<std::uint8_t>;

// TAVU_TEXT_FIXTURES is a string literal macro, joined to "/" at compile time to name the fixture
// folder.
QString Fixture(const QString& name) { return QStringLiteral(TAVU_TEXT_FIXTURES "/") + name; }

// A missing or unreadable file gives an empty vector, which the tests pass to FromBytes like any
// other bytes.
Bytes ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray all = file.readAll();
  return Bytes(all.begin(), all.end());
}

// A failed QVERIFY or QCOMPARE returns from this helper only, not from the test that called it.
void WriteAll(const QString& path, const Bytes& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())),
           static_cast<qint64>(bytes.size()));
}

// Writes v little-endian at `at`, first growing the vector with zero bytes when needed, so
// structures can be built in any order and at any offset.
void Put16(Bytes& b, std::size_t at, std::uint16_t v) {
  if (b.size() < at + 2) b.resize(at + 2);
  b[at] = v & 0xFF;
  b[at + 1] = v >> 8;
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

// A minimal PE32+ file whose one section, at RVA 0x1000 and file offset 0x200, holds
// `resources` as the resource directory.
Bytes MakePe(const Bytes& resources) {
  // The first 0x200 bytes hold the headers; the resource bytes are appended at file offset 0x200,
  // as the section header below says.
  Bytes pe(0x200, 0);
  pe[0] = 'M';
  pe[1] = 'Z';
  // Offset 0x3C gives where the PE header starts, here 0x40, right after the 64-byte DOS header;
  // the PE signature and the machine field follow.
  Put32(pe, 0x3C, 0x40);
  Put32(pe, 0x40, 0x00004550);
  Put16(pe, 0x44, 0x8664);
  Put16(pe, 0x46, 1);    // sections
  Put16(pe, 0x54, 240);  // optional header size
  // The optional header starts 24 bytes after the PE header, after the signature and the COFF
  // header; 0x20B marks it as PE32+.
  const std::size_t opt = 0x58;
  Put16(pe, opt, 0x20B);
  // Sixteen data directories start at offset 112; the third, at 112 + 16, is the resource table,
  // given RVA 0x1000 and the resource size.
  Put32(pe, opt + 108, 16);
  Put32(pe, opt + 112 + 16, 0x1000);
  Put32(pe, opt + 112 + 20, static_cast<std::uint32_t>(resources.size()));
  // The one section header follows the 240-byte optional header: virtual size, RVA 0x1000, raw
  // size and raw offset 0x200, so RVA 0x1000 + n is file offset 0x200 + n.
  const std::size_t section = opt + 240;
  Put32(pe, section + 8, static_cast<std::uint32_t>(resources.size()));
  Put32(pe, section + 12, 0x1000);
  Put32(pe, section + 16, static_cast<std::uint32_t>(resources.size()));
  Put32(pe, section + 20, 0x200);
  pe.insert(pe.end(), resources.begin(), resources.end());
  return pe;
}

// A resource directory at `at` with one id entry pointing at `target`.
void PutDirectory(Bytes& r, std::size_t at, std::uint16_t count, std::uint32_t id, std::uint32_t target) {
  // Only the id-entry count at offset 14 and the first entry, at offsets 16 and 20, are written;
  // the named-entry count at offset 12 is left as it is.
  Put16(r, at + 14, count);
  Put32(r, at + 16, id);
  Put32(r, at + 20, target);
}

// Type 6 -> block 1 -> one language -> data holding entry 0 = "Hi" and entry 1 = "yo".
// Offsets: directories at 0x00, 0x18, 0x30; data entry 0x48; string data 0x58.
Bytes StringResources() {
  Bytes r;
  // A target with the high bit set names a subdirectory at the offset in its low bits, so
  // 0x80000018 leads to the directory at 0x18; the language entry's 0x48 lacks that bit and names
  // a data entry.
  PutDirectory(r, 0x00, 1, 6, 0x80000018);
  PutDirectory(r, 0x18, 1, 1, 0x80000030);
  PutDirectory(r, 0x30, 1, 0x0809, 0x48);
  // The data entry gives RVA 0x1058, which the section maps to resource offset 0x58, and size 12:
  // two strings, each a length unit and two characters, at two bytes a unit.
  Put32(r, 0x48, 0x1058);
  Put32(r, 0x4C, 12);
  // Each string is a UTF-16 unit count followed by that many units, with no terminator.
  Put16(r, 0x58, 2);
  Put16(r, 0x5A, 'H');
  Put16(r, 0x5C, 'i');
  Put16(r, 0x5E, 2);
  Put16(r, 0x60, 'y');
  Put16(r, 0x62, 'o');
  return r;
}

// A u8 literal is typed char8_t in C++20; this turns it back into std::string for comparison with
// Text.
std::string Utf8(const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); }

// Every text number that the program uses.
std::vector<int> UsedTextNumbers() {
  // The ranges are inclusive, so {10399, 10399} is the single number 10399.
  const std::pair<int, int> blocks[] = {{10000, 10004}, {10100, 10105}, {10200, 10203}, {10300, 10315},
                                        {10399, 10399}, {10400, 10422}, {10500, 10505}, {10600, 10605},
                                        {10700, 10710}, {10800, 10817}, {10900, 10909}, {11000, 11008},
                                        {11100, 11107}, {11200, 11208}, {11300, 11307}, {11400, 11444},
                                        {13000, 13037}, {14000, 14037}, {15000, 15004}, {16000, 16009}};
  std::vector<int> numbers;
  for (const auto& [first, last] : blocks)
    for (int n = first; n <= last; ++n)
      if (n != 11422 && n != 11428 && n != 11429) numbers.push_back(n);
  return numbers;
}

}  // namespace

class TestTextLibrary : public QObject {
  Q_OBJECT

 private slots:
  void builtLibrary_hasEveryUsedText() {
    const TextLibrary& texts = test::BuiltTexts();
    QStringList missing;
    for (int n : UsedTextNumbers())
      if (texts.Text(n).empty()) missing << QString::number(n);
    // Every empty number is gathered first, so one failure lists them all.
    QVERIFY2(missing.isEmpty(), qPrintable("empty: " + missing.join(' ')));
    for (int n : {11422, 11428, 11429}) QVERIFY(texts.Text(n).empty());
  }

  void builtLibrary_captionRule() {
    const TextLibrary& texts = test::BuiltTexts();
    QVERIFY(!texts.Text(11408).empty());
    QCOMPARE(WindowCaption(texts, 11408), texts.Text(11408) + " - Tavu");
  }

  void builtLibrary_version() {
    const auto library = ReadTextLibraryFile(test::BuiltTextLibraryPath());
    QVERIFY(library != nullptr);
    QVERIFY(library->Version().hasTranslation);
    QCOMPARE(library->Version().languageId, std::uint16_t{0x0809});
    // fileVersion must be four numbers joined by dots, such as 1.2.3.4.
    QVERIFY(QRegularExpression("^\\d+\\.\\d+\\.\\d+\\.\\d+$")
                .match(QString::fromStdString(library->Version().fileVersion))
                .hasMatch());
  }

  // Templates take exactly the arguments their callers pass, in order (d = number,
  // s = text), and every other text takes none; filled, none leaves a conversion behind.
  void builtLibrary_templates() {
    // Each value spells the conversion letters in order: 10399 takes a text and then a number.
    const std::map<int, QString> templates = {
        {10002, "d"}, {10003, "d"},  {10100, "dd"}, {10101, "dd"}, {10102, "dd"}, {10103, "dd"}, {10104, "d"},
        {10300, "s"}, {10399, "sd"}, {10602, "d"},  {10604, "d"},  {11101, "d"},  {11102, "d"}};
    const TextLibrary& texts = test::BuiltTexts();
    // Matches one printf conversion with optional flags, width, precision and h or l modifiers,
    // and captures its letter; %% is removed before matching, so a literal percent is not counted.
    static const QRegularExpression conversion("%[-+ 0#]*\\d*(?:\\.\\d+)?[hl]*([a-zA-Z])");
    const auto kindsOf = [](const std::string& text) {
      QString kinds;
      for (const auto& m : conversion.globalMatch(QString::fromStdString(text).replace("%%", "")))
        kinds += m.captured(1);
      return kinds;
    };
    for (int n : UsedTextNumbers()) {
      const auto found = templates.find(n);
      const QString expected = found == templates.end() ? QString() : found->second;
      const std::string text = texts.Text(n);
      QVERIFY2(kindsOf(text) == expected,
               qPrintable(QString::number(n) + ": " + QString::fromStdString(text)));
      // Filling must leave no conversion behind. A stray % just before the inserted 9999d, for
      // instance, would read as %9999d and fail.
      std::string filled = text;
      if (expected == "d") filled = FormatText(text, {std::int64_t{-3}});
      if (expected == "dd") filled = FormatText(text, {std::int64_t{2}, std::int64_t{-1}});
      if (expected == "s") filled = FormatText(text, {std::string("2x+1")});
      if (expected == "sd") filled = FormatText(text, {std::string("9999d"), std::int64_t{1000}});
      QVERIFY2(!filled.empty() && kindsOf(filled).isEmpty(), qPrintable(QString::number(n)));
    }
  }

  void missingNumbers_giveEmptyText() {
    const TextLibrary& texts = test::BuiltTexts();
    // Negative numbers, numbers below the first block, the 11422 gap, values past 65535 and the
    // int extremes all give empty text.
    for (int n : {-1, 0, 9999, 11422, 65536, 1048560, INT_MAX, INT_MIN})
      QVERIFY2(texts.Text(n).empty(), qPrintable(QString::number(n)));
  }

  void noLibrary_givesEmptyText_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("a folder named like the library") << "folder";
    QTest::newRow("a device") << "device";
  }
  void noLibrary_givesEmptyText() {
    QFETCH(QString, what);
    QTemporaryDir dir;
    // /dev/null opens but reads as nothing; the folder case names a directory where the file
    // should be.
    const QString path = what == "device" ? QStringLiteral("/dev/null") : dir.filePath("tavu.dll");
    if (what == "folder") QVERIFY(QDir().mkdir(path));
    QVERIFY(ReadTextLibraryFile(path) == nullptr);
    // A session without its library gives empty texts and bare captions.
    const Session session(ReadTextLibraryFile(path), 0);
    QVERIFY(!session.TextLibraryLoaded());
    QVERIFY(session.Text(11408).isEmpty());
    QCOMPARE(session.Caption(11408), QStringLiteral(" - Tavu"));
  }

  // Folder names outside ASCII, as a Windows user folder such as C:\Users\Jérôme has.
  void libraryInNonAsciiFolder_loads() {
    QTemporaryDir dir;
    // The path mixes Latin and Cyrillic names over two levels, which mkpath creates together.
    const QString folder = dir.filePath(QString::fromUtf8("Jérôme/Документы"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/tavu.dll");
    QVERIFY(QFile::copy(test::BuiltTextLibraryPath(), path));
    const auto library = ReadTextLibraryFile(path);
    QVERIFY(library != nullptr);
    QVERIFY(!library->Text(11408).empty());
  }

  // A file larger than the limit is not read and loads with no texts, whoever reads it.
  void sizeLimit_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("hasTexts");
    // Exactly kMaxLibraryBytes still loads, so the zeros padded after the copied library do not
    // stop it being read.
    QTest::newRow("at the limit") << qint64{kMaxLibraryBytes} << true;
    QTest::newRow("one byte over") << qint64{kMaxLibraryBytes + 1} << false;
  }
  void sizeLimit() {
    QFETCH(qint64, size);
    QFETCH(bool, hasTexts);
    QTemporaryDir dir;
    const QString path = dir.filePath("tavu.dll");
    QVERIFY(QFile::copy(test::BuiltTextLibraryPath(), path));
    QVERIFY(QFile(path).resize(size));  // the library followed by zeros
    // Only the oversized case expects a warning ending in "is not read"; once ignoreMessage is
    // set, the test fails if that warning never comes.
    if (!hasTexts) QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not read$")));
    const auto library = ReadTextLibraryFile(path);
    QVERIFY(library != nullptr);
    QCOMPARE(!library->Text(11408).empty(), hasTexts);
    // FromBytes is checked as well, so the limit also holds for bytes already in memory, not only
    // for ReadTextLibraryFile.
    QCOMPARE(!TextLibrary::FromBytes(ReadAll(path))->Text(11408).empty(), hasTexts);
  }

  void textLibraryPath_data() {
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("library");
    QTest::newRow("extension replaced") << "/a/Tavu.exe"
                                        << "/a/Tavu.dll";
    QTest::newRow("no extension") << "/a/tavu"
                                  << "/a/tavu.dll";
    QTest::newRow("dot in folder only") << "/a.b/tavu"
                                        << "/a.b/tavu.dll";
    QTest::newRow("windows path") << "C:\\x.y\\Tavu.exe"
                                  << "C:\\x.y\\Tavu.dll";
    QTest::newRow("last extension only") << "/a/tavu.old.exe"
                                         << "/a/tavu.old.dll";
    QTest::newRow("folder outside ASCII") << QString::fromUtf8("C:\\Users\\Jérôme\\Tavu.exe")
                                          << QString::fromUtf8("C:\\Users\\Jérôme\\Tavu.dll");
  }
  void textLibraryPath() {
    QFETCH(QString, executable);
    QFETCH(QString, library);
    // Only the last extension of the file name becomes .dll, or .dll is appended when there is
    // none; the folder part, separators and case stay as they are.
    QCOMPARE(QString::fromStdString(TextLibraryPath(executable.toStdString())), library);
  }

  // The same fixture as PE32+ (as linked) and PE32 (converted by objcopy).
  void fixture_texts_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("PE32+") << "fixture_texts.dll";
    QTest::newRow("PE32") << "fixture_texts_pe32.dll";
  }
  void fixture_texts() {
    QFETCH(QString, file);
    const auto library = ReadTextLibraryFile(Fixture(file));
    QVERIFY(library != nullptr);
    // Numbers 0 and 15 end the first block and 16 starts the second; 1 and 17 are gaps, and 65535
    // is the highest number a string table holds.
    QCOMPARE(library->Text(0), std::string("zero"));
    QCOMPARE(library->Text(15), std::string("end of the first block"));
    QCOMPARE(library->Text(16), std::string("start of the second block"));
    QCOMPARE(library->Text(100), Utf8(u8"Nopat: ä ö € 🎲"));
    QCOMPARE(library->Text(65535), std::string("the last number"));
    QVERIFY(library->Text(1).empty());
    QVERIFY(library->Text(17).empty());
    QCOMPARE(library->Version().fileVersion, std::string("9.8.7.6"));
    QCOMPARE(library->Version().languageId, std::uint16_t{0x040B});
  }

  void longEntries_cutAt4095_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    // The cut falls after 4095 UTF-16 units. A character whose surrogate pair would take units
    // 4095 and 4096 is dropped whole, leaving 4094 units.
    QTest::newRow("non-BMP character across the cut is left out") << 1 << QString(4094, 'a');
    QTest::newRow("5000 ASCII characters") << 2 << QString(4095, 'x');
    // Here the 4095th unit is é, kept although it takes two bytes in UTF-8, so the limit counts
    // units, not bytes.
    QTest::newRow("two-byte character as the last kept") << 3 << QString(4094, 'a') + QChar(0xE9);
  }
  void longEntries_cutAt4095() {
    QFETCH(int, number);
    QFETCH(QString, expected);
    const auto library = ReadTextLibraryFile(Fixture("long_texts.dll"));
    QVERIFY(library != nullptr);
    QCOMPARE(QString::fromStdString(library->Text(number)), expected);
  }

  void utf16Decoding_data() {
    QTest::addColumn<QList<int>>("units");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected");
    const QString replacement(QChar(0xFFFD));
    QTest::newRow("pair") << QList<int>{0xD83C, 0xDFB2} << 10 << QString::fromUtf8("🎲");
    QTest::newRow("lone high at the end") << QList<int>{'a', 0xD83C} << 10 << "a" + replacement;
    QTest::newRow("high before a letter") << QList<int>{0xD83C, 'b'} << 10 << replacement + "b";
    QTest::newRow("lone low") << QList<int>{0xDFB2, 'c'} << 10 << replacement + "c";
    QTest::newRow("two highs then low")
        << QList<int>{0xD83C, 0xD83C, 0xDFB2} << 10 << replacement + QString::fromUtf8("🎲");
    QTest::newRow("stops at NUL") << QList<int>{'a', 0, 'b'} << 10 << "a";
    // The limit counts UTF-16 units: with limit 2, the pair starting at the second unit would need
    // a third, so only "a" is kept; with limit 3, the pair fits.
    QTest::newRow("limit would split pair") << QList<int>{'a', 0xD83C, 0xDFB2} << 2 << "a";
    QTest::newRow("limit after pair") << QList<int>{'a', 0xD83C, 0xDFB2, 'z'} << 3 << QString::fromUtf8("a🎲");
    QTest::newRow("three-byte UTF-8") << QList<int>{0x20AC} << 10 << QString::fromUtf8("€");
  }
  void utf16Decoding() {
    QFETCH(QList<int>, units);
    QFETCH(int, limit);
    QFETCH(QString, expected);
    Bytes bytes;
    for (int u : units) Put16(bytes, bytes.size(), static_cast<std::uint16_t>(u));
    // A final odd byte is not half a unit and is ignored, so the stray 0x41 after every row must
    // never show up as "A".
    bytes.push_back(0x41);  // an odd trailing byte is no unit
    QCOMPARE(QString::fromStdString(Utf16ToUtf8(bytes, static_cast<std::size_t>(limit))), expected);
  }

  void badFiles_loadWithNoTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasVersion");
    QTest::newRow("no string table") << "no_string_table" << true;
    QTest::newRow("empty file") << "empty" << false;
    QTest::newRow("random bytes") << "random" << false;
    QTest::newRow("MZ then random bytes") << "mz" << false;
  }
  void badFiles_loadWithNoTexts() {
    QFETCH(QString, name);
    QFETCH(bool, hasVersion);
    QTemporaryDir dir;
    QString path = dir.filePath("tavu.dll");
    Bytes bytes;
    // A fixed seed gives the same bytes on every run. The mz case adds the DOS signature and a PE
    // signature at the offset given at 0x3C, so parsing gets past the first checks.
    if (name == "random" || name == "mz") {
      QRandomGenerator random(1234);
      bytes.resize(64 * 1024);
      for (auto& b : bytes) b = static_cast<std::uint8_t>(random.bounded(256));
      if (name == "mz") bytes[0] = 'M', bytes[1] = 'Z', Put32(bytes, 0x3C, 0x80), Put32(bytes, 0x80, 0x4550);
    }
    if (name == "no_string_table")
      path = Fixture("no_string_table.dll");
    else
      WriteAll(path, bytes);
    // The damage is named in the texts log.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("holds no texts: it is damaged$")));
    const auto library = ReadTextLibraryFile(path);
    QVERIFY(library != nullptr);
    for (int n : {0, 1, 10000, 11408, 65535}) QVERIFY(library->Text(n).empty());
    // Only the fixture without a string table still carries version information, and an empty
    // fileVersion goes with no translation.
    QCOMPARE(library->Version().hasTranslation, hasVersion);
    QCOMPARE(library->Version().fileVersion.empty(), !hasVersion);
  }

  // A truncated library keeps only texts that lie wholly in what is left, each unchanged.
  void truncatedLibrary_keepsOnlyWholeTexts_data() {
    QTest::addColumn<double>("fraction");
    for (double f : {0.0, 0.001, 0.01, 0.05, 0.2, 0.5, 0.8, 0.99, 0.9999})
      QTest::newRow(qPrintable(QString::number(f))) << f;
  }
  void truncatedLibrary_keepsOnlyWholeTexts() {
    QFETCH(double, fraction);
    const Bytes whole = ReadAll(test::BuiltTextLibraryPath());
    QVERIFY(whole.size() > 1024);
    const auto full = TextLibrary::FromBytes(whole);
    // The length is the fraction of the full size, rounded down, so 0.0 gives no bytes and 0.9999
    // drops only the last few.
    const std::size_t length = static_cast<std::size_t>(static_cast<double>(whole.size()) * fraction);
    const auto cut = TextLibrary::FromBytes(Bytes(whole.begin(), whole.begin() + static_cast<long>(length)));
    for (int n : UsedTextNumbers()) {
      const std::string text = cut->Text(n);
      // A text may vanish but must never come back altered, as a text cut short would.
      QVERIFY(text.empty() || text == full->Text(n));
    }
    if (length < 1024) QVERIFY(cut->Text(11408).empty());
  }

  // Every header byte in turn set to 0xFF or 0x00: never a crash or a read out of bounds.
  void damagedHeaderBytes_noCrash() {
    const Bytes whole = ReadAll(Fixture("fixture_texts.dll"));
    // Each of the first 1024 bytes, or fewer in a smaller file, is set in turn to 0xFF and then to
    // 0x00, one fresh parse per change; the lookups only have to return, whatever they return.
    for (std::size_t at = 0; at < std::min<std::size_t>(whole.size(), 1024); ++at) {
      for (std::uint8_t value : {std::uint8_t{0xFF}, std::uint8_t{0x00}}) {
        Bytes damaged = whole;
        damaged[at] = value;
        const auto library = TextLibrary::FromBytes(damaged);
        for (int n : {0, 15, 16, 100, 65535}) (void)library->Text(n);
        (void)library->Version();
      }
    }
  }

  void handMadeResources_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("text0");
    QTest::addColumn<QString>("text1");
    QTest::newRow("intact") << ""
                            << "Hi"
                            << "yo";
    QTest::newRow("name directory points back at the root") << "loop"
                                                            << ""
                                                            << "";
    QTest::newRow("language directory points back at the root") << "langloop"
                                                                << ""
                                                                << "";
    QTest::newRow("entry count beyond the data") << "count"
                                                 << "Hi"
                                                 << "yo";
    QTest::newRow("data size of 4 GiB") << "size"
                                        << ""
                                        << "";
    QTest::newRow("data RVA outside every section") << "rva"
                                                    << ""
                                                    << "";
    QTest::newRow("second entry longer than the block") << "length"
                                                        << "Hi"
                                                        << "";
    QTest::newRow("resource RVA of zero") << "norsrc"
                                          << ""
                                          << "";
  }
  void handMadeResources() {
    QFETCH(QString, damage);
    QFETCH(QString, text0);
    QFETCH(QString, text1);
    Bytes r = StringResources();
    // 0x14 is the root entry's target. 0x80000000 sends the walk back to the root instead of to
    // the name directory, a loop the reader must stop on.
    if (damage == "loop") Put32(r, 0x14, 0x80000000);
    // 0x2C is the name directory's entry target, now the root, so the level meant for languages
    // loops as well.
    if (damage == "langloop") Put32(r, 0x2C, 0x80000000);
    // 0x0E and 0x0C are the root's id and named entry counts. Both at 0xFFFF claim far more
    // entries than the bytes hold, yet both texts are still found.
    if (damage == "count") Put16(r, 0x0E, 0xFFFF), Put16(r, 0x0C, 0xFFFF);
    // The data entry claims 0xFFFFFFFF bytes, far past the file, and no text comes from it.
    if (damage == "size") Put32(r, 0x4C, 0xFFFFFFFF);
    // RVA 0xFFFFFFF0 lies in no section, and adding the size to it would overflow 32 bits.
    if (damage == "rva") Put32(r, 0x48, 0xFFFFFFF0);
    // The second string claims 0x7FFF units in a 12-byte block: the first string is kept and the
    // second dropped.
    if (damage == "length") Put16(r, 0x5E, 0x7FFF);
    Bytes pe = MakePe(r);
    // This clears the resource table's RVA in the optional header, leaving no resource directory
    // at all.
    if (damage == "norsrc") Put32(pe, 0x58 + 112 + 16, 0);
    const auto library = TextLibrary::FromBytes(pe);
    QCOMPARE(QString::fromStdString(library->Text(0)), text0);
    QCOMPARE(QString::fromStdString(library->Text(1)), text1);
  }

  // Thousands of section headers and of names sharing one crowded language directory:
  // every block is found. A reader that rescans the sections and the directory for each
  // lookup spends hours on this half-megabyte file.
  void crowdedLibrary_everyBlockFound() {
    const test::CrowdedLibraryShape shape{.sections = 8192, .names = 16384, .languages = 8192};
    const auto library = TextLibrary::FromBytes(test::MakeCrowdedLibrary(shape));
    // Blocks hold sixteen texts each: 8191 * 16 + 7 is entry 7 of block 8192, 16383 * 16 + 15 is
    // the last entry of block 16384, and 16384 * 16 lies past every block.
    for (int n : {0, 15, 16, 8191 * 16 + 7, 16383 * 16 + 15})
      QCOMPARE(library->Text(n), std::string(1, test::CrowdedLibraryText(n)));
    QVERIFY(library->Text(16384 * 16).empty());
  }

  // Blocks listed out of order are all found; of a block listed twice, the first counts.
  void blocksOutOfOrderOrRepeated() {
    Bytes r;
    PutDirectory(r, 0x00, 1, 6, 0x80000018);
    // The name directory at 0x18 lists three id entries, starting at 0x28 and taking 8 bytes each.
    Put16(r, 0x18 + 14, 3);
    // Block 2 is listed first. Block 1 then appears twice: first leading through 0x58 to "a", then
    // through 0x40 to "b".
    const std::uint32_t names[][2] = {{2, 0x80000040}, {1, 0x80000058}, {1, 0x80000040}};
    for (std::size_t i = 0; i < 3; ++i)
      Put32(r, 0x28 + 8 * i, names[i][0]), Put32(r, 0x2C + 8 * i, names[i][1]);
    PutDirectory(r, 0x40, 1, 0x0809, 0x70);
    PutDirectory(r, 0x58, 1, 0x0809, 0x80);
    Put32(r, 0x70, 0x1090), Put32(r, 0x74, 4);  // "b"
    Put32(r, 0x80, 0x1094), Put32(r, 0x84, 4);  // "a"
    // Each string is one unit long, so each data entry has size 4: a count of 1 and one character.
    Put16(r, 0x90, 1), Put16(r, 0x92, 'b'), Put16(r, 0x94, 1), Put16(r, 0x96, 'a');
    const auto library = TextLibrary::FromBytes(MakePe(r));
    // Text 16 is entry 0 of block 2. Text 0 is "a" because the first entry for block 1 wins over
    // the repeated one.
    QCOMPARE(library->Text(16), std::string("b"));
    QCOMPARE(library->Text(0), std::string("a"));
  }
};

QTEST_MAIN(TestTextLibrary)
#include "test_text_library.moc"
