// The About window's texts built from plain values: language names, system versions,
// memory counts and the version line.
#include <QTest>

#include "core/system/system_info.h"

using namespace tavu;

// QtTest runs each slot declared here, first calling its _data slot, where there is one, to build
// the rows.
class TestSystemInfo : public QObject {
  Q_OBJECT

 private slots:
  void languageName_data();
  void languageName();
  void windowsVersion_data();
  void windowsVersion();
  void unixVersion_data();
  void unixVersion();
  void memory_data();
  void memory();
  void fixedWords();
  void executableVersion_isCompiledIn();
};

// Each row pairs a language id with the name it should give; ids outside the table, including 0
// and 0xFFFF, should give "Unknown".
void TestSystemInfo::languageName_data() {
  QTest::addColumn<int>("id");
  QTest::addColumn<QString>("name");
  const struct {
    int id;
    const char* name;
  } table[] = {
      {0x0401, "Arabic"},
      {0x0402, "Bulgarian"},
      {0x0403, "Catalan"},
      {0x0404, "Traditional Chinese"},
      {0x0405, "Czech"},
      {0x0406, "Danish"},
      {0x0407, "German"},
      {0x0408, "Greek"},
      {0x0409, "U.S. English"},
      {0x040A, "Castilian Spanish"},
      {0x040B, "Finnish"},
      {0x040C, "French"},
      {0x040D, "Hebrew"},
      {0x040E, "Hungarian"},
      {0x040F, "Icelandic"},
      {0x0410, "Italian"},
      {0x0411, "Japanese"},
      {0x0412, "Korean"},
      {0x0413, "Dutch"},
      {0x0414, "Norwegian - Bokmel"},
      {0x0415, "Polish"},
      {0x0416, "Brazilian Portuguese"},
      {0x0417, "Rhaeto-Romanic"},
      {0x0418, "Romanian"},
      {0x0419, "Russian"},
      {0x041A, "Croato-Serbian (latin)"},
      {0x041B, "Slovak"},
      {0x041C, "Albanian"},
      {0x041D, "Swedish"},
      {0x041E, "Thai"},
      {0x041F, "Turkish"},
      {0x0420, "Urdu"},
      {0x0421, "Bahasa"},
      {0x0804, "Simplified Chinese"},
      {0x0807, "Swiss German"},
      {0x0809, "U.K. English"},
      {0x080A, "Mexican Spanish"},
      {0x080C, "Belgian French"},
      {0x0810, "Swiss Italian"},
      {0x0813, "Belgian Dutch"},
      {0x0814, "Norwegian - Nynorsk"},
      {0x0816, "Portuguese"},
      {0x081A, "Serbo-Croatian (cyrrilic)"},
      {0x0C0C, "Canadian French"},
      {0x100C, "Swiss French"},
      // Outside the table.
      {0x0000, "Unknown"},
      {0x0422, "Unknown"},
      {0x0009, "Unknown"},
      {0x0C09, "Unknown"},
      {0xFFFF, "Unknown"},
  };
  for (const auto& row : table) {
    // Names each row by its id as four zero-padded hex digits, with letters in lower case, such as
    // 0x040a.
    QTest::newRow(qPrintable(QStringLiteral("0x%1").arg(row.id, 4, 16, QLatin1Char('0'))))
        << row.id << QString::fromLatin1(row.name);
  }
}

void TestSystemInfo::languageName() {
  QFETCH(int, id);
  QFETCH(QString, name);
  // The int column is narrowed to the 16-bit id that LanguageName takes; every listed id fits.
  QCOMPARE(QString::fromStdString(LanguageName(static_cast<std::uint16_t>(id))), name);
}

// On platform 1 only the build's low 16 bits count, so 0x040003B6 gives 950 and 0x040A08AE gives
// 2222. There, minor 10 or a major above 4 is named 98, while minor 9 is still 95. Platform 2
// keeps the whole build and names major 4 NT and majors 5 and 10 2000. Any other platform gives
// only the name and major.minor.
void TestSystemInfo::windowsVersion_data() {
  QTest::addColumn<uint>("platform");
  QTest::addColumn<uint>("major");
  QTest::addColumn<uint>("minor");
  QTest::addColumn<uint>("build");
  QTest::addColumn<QByteArray>("servicePack");
  QTest::addColumn<QString>("text");
  QTest::newRow("95") << 1u << 4u << 0u << 950u << QByteArray() << "Windows 95 4.0 (Build 950)";
  QTest::newRow("95, version in the build's high word")
      << 1u << 4u << 0u << 0x040003B6u << QByteArray() << "Windows 95 4.0 (Build 950)";
  // The service pack follows ": " as it stands, so its own leading space makes two spaces.
  QTest::newRow("98 by minor 10") << 1u << 4u << 10u << 0x040A08AEu << QByteArray(" A")
                                  << "Windows 98 4.10 (Build 2222:  A)";
  QTest::newRow("98 by major above 4") << 1u << 5u << 0u << 1u << QByteArray() << "Windows 98 5.0 (Build 1)";
  QTest::newRow("95 at minor 9") << 1u << 4u << 9u << 3u << QByteArray() << "Windows 95 4.9 (Build 3)";
  // A one-character service pack is left out, together with its colon.
  QTest::newRow("one-character service pack")
      << 1u << 4u << 0u << 1111u << QByteArray(" ") << "Windows 95 4.0 (Build 1111)";
  QTest::newRow("NT 4 with service pack") << 2u << 4u << 0u << 1381u << QByteArray("Service Pack 6")
                                          << "Windows NT 4.0 (Build 1381: Service Pack 6)";
  QTest::newRow("NT keeps the whole build")
      << 2u << 4u << 0u << 0x00012345u << QByteArray() << "Windows NT 4.0 (Build 74565)";
  QTest::newRow("2000") << 2u << 5u << 0u << 2195u << QByteArray() << "Windows 2000 5.0 (Build 2195)";
  QTest::newRow("later NT named 2000")
      << 2u << 10u << 0u << 19045u << QByteArray() << "Windows 2000 10.0 (Build 19045)";
  // The pack is cut at its first NUL; the explicit lengths keep the bytes after the NUL in the
  // QByteArray. Cut this way, "S\0x" leaves one character and so is dropped, like " ".
  QTest::newRow("service pack up to its NUL")
      << 2u << 5u << 0u << 2195u << QByteArray("SP\0junk", 7) << "Windows 2000 5.0 (Build 2195: SP)";
  QTest::newRow("NUL second character is short")
      << 2u << 5u << 0u << 2195u << QByteArray("S\0x", 3) << "Windows 2000 5.0 (Build 2195)";
  QTest::newRow("other platform") << 0u << 3u << 11u << 300u << QByteArray("ignored") << "Windows 3.11";
}

void TestSystemInfo::windowsVersion() {
  QFETCH(uint, platform);
  QFETCH(uint, major);
  QFETCH(uint, minor);
  QFETCH(uint, build);
  QFETCH(QByteArray, servicePack);
  QFETCH(QString, text);
  // Converting the QByteArray keeps its embedded NUL and the bytes after it, so the cut at the NUL
  // is made by OSVersionText.
  const WindowsVersion version{platform, major, minor, build, servicePack.toStdString()};
  QCOMPARE(QString::fromStdString(OSVersionText(version)), text);
}

// The release is read as major.minor.build, with any missing or unreadable part taken as 0 and
// text after the numbers ignored, as in 6.1.0-18-amd64. The machine follows ": ", but a
// one-character machine is dropped. An empty system name becomes Unix.
void TestSystemInfo::unixVersion_data() {
  QTest::addColumn<QString>("system");
  QTest::addColumn<QString>("release");
  QTest::addColumn<QString>("machine");
  QTest::addColumn<QString>("text");
  QTest::newRow("linux") << "Linux"
                         << "6.1.0-18-amd64"
                         << "x86_64"
                         << "Linux 6.1 (Build 0: x86_64)";
  QTest::newRow("darwin") << "Darwin"
                          << "22.6.0"
                          << "arm64"
                          << "Darwin 22.6 (Build 0: arm64)";
  QTest::newRow("two numbers") << "Linux"
                               << "5.15"
                               << "x86_64"
                               << "Linux 5.15 (Build 0: x86_64)";
  QTest::newRow("patch number") << "Linux"
                                << "4.19.312"
                                << "i686"
                                << "Linux 4.19 (Build 312: i686)";
  QTest::newRow("no numbers, short machine") << "Plan9"
                                             << "fourth"
                                             << "x"
                                             << "Plan9 0.0 (Build 0)";
  QTest::newRow("nothing known") << ""
                                 << ""
                                 << ""
                                 << "Unix 0.0 (Build 0)";
  // 99999999999 does not fit in 32 bits, so it is held at 4294967295 rather than wrapping.
  QTest::newRow("huge number") << "Linux"
                               << "99999999999.1"
                               << "x86_64"
                               << "Linux 4294967295.1 (Build 0: x86_64)";
}

void TestSystemInfo::unixVersion() {
  QFETCH(QString, system);
  QFETCH(QString, release);
  QFETCH(QString, machine);
  QFETCH(QString, text);
  const UnixVersion version{system.toStdString(), release.toStdString(), machine.toStdString()};
  QCOMPARE(QString::fromStdString(OSVersionText(version)), text);
}

// The bytes are divided by 1024 with the remainder dropped, then the count is grouped in threes
// using a separator string, which may be empty.
void TestSystemInfo::memory_data() {
  QTest::addColumn<quint64>("bytes");
  QTest::addColumn<QString>("separator");
  QTest::addColumn<QString>("text");
  QTest::newRow("64 MB") << quint64{64} * 1024 * 1024 << ","
                         << "65,536 KB";
  // 1024 * 999 + 1023 bytes is one byte short of 1000 KB, so the count is 999.
  QTest::newRow("fraction dropped") << quint64{1024 * 999 + 1023} << ","
                                    << "999 KB";
  QTest::newRow("under a kilobyte") << quint64{1000} << ","
                                    << "0 KB";
  QTest::newRow("exactly a thousand") << quint64{1024 * 1000} << ","
                                      << "1,000 KB";
  // 4 GB of bytes does not fit in 32 bits; 4,194,304 KB shows that the count is kept whole.
  QTest::newRow("4 GB does not wrap") << quint64{4} * 1024 * 1024 * 1024 << ","
                                      << "4,194,304 KB";
  QTest::newRow("32 GB") << quint64{32} * 1024 * 1024 * 1024 << ","
                         << "33,554,432 KB";
  QTest::newRow("dot separator") << quint64{64} * 1024 * 1024 << "."
                                 << "65.536 KB";
  // U+202F takes three bytes in UTF-8, so the separator must be handled as a string, not a single
  // char.
  QTest::newRow("narrow space") << quint64{8} * 1024 * 1024 * 1024 << "\u202F"
                                << "8\u202F388\u202F608 KB";
  QTest::newRow("no separator") << quint64{64} * 1024 * 1024 << ""
                                << "65536 KB";
  // 2^64 - 1 bytes divided by 1024 leaves 2^54 - 1 KB.
  QTest::newRow("largest count") << ~quint64{0} << ","
                                 << "18,014,398,509,481,983 KB";
}

void TestSystemInfo::memory() {
  QFETCH(quint64, bytes);
  QFETCH(QString, separator);
  QFETCH(QString, text);
  // toStdString yields UTF-8, which is the form the separator is passed in.
  QCOMPARE(QString::fromStdString(PhysicalMemoryText(bytes, separator.toStdString())), text);
}

void TestSystemInfo::fixedWords() {
  // The fixed words surround each argument unchanged, so an empty DLL version leaves two spaces.
  QCOMPARE(QString::fromStdString(VersionLine("2.3.0.100", "2.3.0.7", "U.K. English")),
           QStringLiteral("Version 2.3.0.100 (DLL 2.3.0.7 for U.K. English)"));
  QCOMPARE(QString::fromStdString(VersionLine("1.0.0.0", "", "Unknown")),
           QStringLiteral("Version 1.0.0.0 (DLL  for Unknown)"));
  QCOMPARE(QString::fromStdString(MemoryLinePrefix("Windows")),
           QStringLiteral("Memory available to Windows: "));
  // The prefix only inserts the system name it is given.
  QCOMPARE(QString::fromStdString(MemoryLinePrefix("Linux")), QStringLiteral("Memory available to Linux: "));
}

// The strings the build compiles in are the build's own settings.
void TestSystemInfo::executableVersion_isCompiledIn() {
  // Each field is compared with a TAVU_TEST_ macro, so the test build must define all five of them
  // or this file does not compile.
  const ProgramVersion version = ExecutableVersion();
  QCOMPARE(QString::fromStdString(version.fileVersion), QStringLiteral(TAVU_TEST_FILE_VERSION));
  QCOMPARE(QString::fromStdString(version.fileDescription), QStringLiteral(TAVU_TEST_FILE_DESCRIPTION));
  QCOMPARE(QString::fromStdString(version.comments), QStringLiteral(TAVU_TEST_COMMENTS));
  QCOMPARE(QString::fromStdString(version.legalCopyright), QStringLiteral(TAVU_TEST_LEGAL_COPYRIGHT));
  QCOMPARE(QString::fromStdString(version.legalTrademarks), QStringLiteral(TAVU_TEST_LEGAL_TRADEMARKS));
}

// QTEST_MAIN supplies a main() that runs every slot; the .moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSystemInfo)
#include "test_system_info.moc"
