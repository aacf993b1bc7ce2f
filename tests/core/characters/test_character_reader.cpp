// The character-sheet reader: what each fixture file yields, the file checks (missing,
// not a file, a pipe, too large), every refused input with its message, and the notes
// on entries left out and newer formats.
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/characters/character_messages.h"
#include "core/characters/character_reader.h"
#include "core/text_ids.h"
#include "support/built_texts.h"
#include "textlib/text_format.h"
#include "textlib/text_library.h"

using namespace tavu;
using namespace tavu::characters;

// Registering Problem with Qt's meta-type system is what lets refused_data() use it as a column
// type and refused() fetch it with QFETCH.
Q_DECLARE_METATYPE(tavu::characters::Problem)

namespace {

// Builds the path under the fixtures/characters folder of the directory named by
// TAVU_TEST_SOURCE_DIR, so every fixture is reached by its bare file name.
std::filesystem::path Fixture(const char* name) {
  return std::filesystem::path(TAVU_TEST_SOURCE_DIR) / "fixtures" / "characters" / name;
}

// Gives one "id text" pair per attribute, in the order the reader stored them, joined by ", ".
// Comparing this one string checks order as well as content, so "st 13, dx 12" and "dx 12, st 13"
// differ. A character with no attributes gives an empty string.
QString Attributes(const Character& character) {
  QStringList parts;
  for (const Attribute& attribute : character.attributes) {
    parts << QString::fromStdString(attribute.id + " " + attribute.text);
  }
  return parts.join(QStringLiteral(", "));
}

// The skill tree on one line: containers as "Name[...]", techniques marked "T:".
QString Outline(const std::vector<SkillNode>& nodes) {
  // Recurses into each container's children, so nesting shows as brackets and an empty container
  // stays visible as "Empty folder[]".
  QStringList parts;
  for (const SkillNode& node : nodes) {
    QString part = QString::fromStdString(node.name);
    if (node.container) {
      part += QStringLiteral("[") + Outline(node.children) + QStringLiteral("]");
    } else {
      if (node.technique) part.prepend(QStringLiteral("T:"));
      if (!node.specialization.empty())
        part += QStringLiteral(" (%1)").arg(QString::fromStdString(node.specialization));
      part += QStringLiteral(" %1 %2").arg(node.level).arg(QString::fromStdString(node.rsl));
    }
    parts << part;
  }
  return parts.join(QStringLiteral(", "));
}

// "-" marks an absent value, so a present zero still prints as "0" and stays distinct from a
// missing one.
QString Optional(const std::optional<int>& value) {
  return value ? QString::number(*value) : QStringLiteral("-");
}

// Each weapon reads as "item/usage level damage P<parry>=<value> B<block>=<value>", joined by ";
// ". The first arg() fills %1 and %2, the second fills %3, and the last fills %4 to %8. For
// example "Medium Shield/Shield Bash 14 1d cr PNo=- B10=10" has parry text "No" with no number,
// and block text "10" with value 10.
QString Weapons(const Character& character) {
  QStringList parts;
  for (const Weapon& weapon : character.weapons) {
    parts << QStringLiteral("%1/%2 %3 %4 P%5=%6 B%7=%8")
                 .arg(QString::fromStdString(weapon.item), QString::fromStdString(weapon.usage))
                 .arg(weapon.level)
                 .arg(QString::fromStdString(weapon.damage), QString::fromStdString(weapon.parry),
                      Optional(weapon.parryValue), QString::fromStdString(weapon.block),
                      Optional(weapon.blockValue));
  }
  return parts.join(QStringLiteral("; "));
}

// Writes in binary mode so the bytes land exactly as given. The temporary stream is destroyed at
// the end of the statement, which closes and flushes the file before the caller reads it back.
void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every message is built for the name "hero.gcs", which refused() then looks for in quotes.
std::string Message(const LoadResult& result) {
  return ProblemMessage(test::BuiltTexts(), result, "hero.gcs");
}

}  // namespace

class TestCharacterReader : public QObject {
  Q_OBJECT

 private slots:
  // Each row is one fixture and the fields the reader must produce from it. A dodge of -1 stands
  // for no dodge value, and an empty weapons string means no weapons.
  void fixture_yields_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("player");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("newer");
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<int>("dodge");
    QTest::addColumn<QString>("skills");
    QTest::addColumn<QString>("weapons");
    QTest::addColumn<int>("leftOut");

    QTest::newRow("version 2: advantages, flat skills, equipment named by description")
        << "v2_knight.gcs"
        << "Roland of Vey"
        << "Kaisa" << 2 << false << "st 13, dx 12, iq 10, ht 12, will 11, per 10, hp 15" << 10
        << "Broadsword 15 DX+3, Shield (Shield) 14 DX+2, Riding (Horse) 12 DX+0"
        << "Broadsword/Swung 15 2d+1 cut P11=11 BNo=-; Broadsword/Thrust 15 1d+2 cr P11=11 BNo=-; "
           "Medium Shield/Shield Bash 14 1d cr PNo=- B10=10; Shield Bash Training/Bash 13 1d cr PNo=- BNo=-"
        << 0;
    QTest::newRow("version 4: nested containers, a technique, the rolled attributes put first")
        << "v4_archer.gcs"
        << "Ilse Varjo"
        << "" << 4 << false << "st 10, dx 13, iq 11, ht 12, will 11, per 14, basic_speed 6.25" << 9
        << "Combat[Bow 16 DX+3, Close in[Knife 13 DX+0, T:Targeted Attack (Knife Thrust/Vitals) 10 +0]], "
           "Outdoors[Tracking 14 Per+0, Survival (Woodlands) 15 Per+1], Empty folder[]"
        << "Longbow/ 16 1d+2 imp P=- B=-; Large Knife/Swung 11 1d-2 cut P9=9 BNo=-; "
           "Large Knife/Thrust 13 1d-1 imp P9=9 BNo=-; Teeth (Sharp)/Bite 13 1d-1 cut PNo=- B=-"
        << 0;
    QTest::newRow("version 5: weapons in equipment and traits, a container without a type")
        << "v5_mage.gcs"
        << "Meri Tuulensuu"
        << "Onni" << 5 << false << "st 9, dx 11, iq 14, ht 10, will 16, per 13, fp 13" << 8
        << "Thaumatology 13 IQ-1, Staff 12 DX+1, Spells[Hidden Lore (Spirits) 14 IQ+0]"
        << "Quarterstaff/Swung 12 1d+2 cr P11=11 BNo=-; Quarterstaff/Thrust 12 1d cr P11=11 BNo=-; "
           "Innate Attack/Bolt 14 2d+1(2) pi+ P=- B=-; Innate Attack/Fire 14 3d burn P=- B=-"
        << 0;
    // This file loads despite its gaps. Dodge is absent, which gives -1 through value_or at
    // fixture_yields, and seven entries are counted in leftOut.
    QTest::newRow("missing computed values: the rest loads, seven entries left out")
        << "missing_calc.gcs"
        << "Half-saved Hannu"
        << "" << 5 << false << "dx 10" << -1 << "Climbing 10 DX+0, Social[]"
        << "Axe/Thrown 8 2d+2 cut P=- B=-" << 7;
    // Version 7 loads with newerVersion set and no weapons read.
    QTest::newRow("a newer version: what can be read, flagged")
        << "newer_v7.gcs"
        << "Future Fia"
        << "Tomorrow" << 7 << true << "st 11, dx 12, luck 3" << 9 << "Piloting (Starship) 13 DX+1"
        << "" << 0;
  }
  // The QVERIFY2 shows the reader's detail text when no character came back, and it must pass
  // before the dereference below.
  void fixture_yields() {
    QFETCH(QString, file);
    const LoadResult result = ReadCharacterFile(Fixture(file.toUtf8().constData()));
    QVERIFY2(result.character, result.detail.c_str());
    QCOMPARE(result.problem, Problem::None);
    const Character& character = *result.character;
    QTEST(QString::fromStdString(character.name), "name");
    QTEST(QString::fromStdString(character.player), "player");
    QTEST(character.version, "version");
    QTEST(character.newerVersion, "newer");
    QTEST(Attributes(character), "attributes");
    // value_or(-1) maps an absent dodge to the -1 used in the data rows.
    QTEST(character.dodge.value_or(-1), "dodge");
    QTEST(Outline(character.skills), "skills");
    QTEST(Weapons(character), "weapons");
    QTEST(character.leftOut, "leftOut");
  }

  // The first two lines dereference FindAttribute without a null check, so they depend on
  // v4_archer.gcs carrying basic_speed. The dx name is expected to be empty, while hp must be
  // absent entirely.
  void attributes_keepTheFilesNames() {
    const Character character = *ReadCharacterFile(Fixture("v4_archer.gcs")).character;
    QCOMPARE(FindAttribute(character, "basic_speed")->name, std::string("Basic Speed"));
    QCOMPARE(FindAttribute(character, "basic_speed")->value, 6.25);
    QCOMPARE(FindAttribute(character, "dx")->name, std::string());
    QVERIFY(FindAttribute(character, "hp") == nullptr);
  }

  // The number column is compared only for Damaged, OldVersion and TooManyValues. Every other row
  // carries 0 there.
  void refused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<qint64>("number");

    const auto fixture = [](const char* name) {
      std::ifstream in(Fixture(name), std::ios::binary);
      return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
    };
    QTest::newRow("damaged: breaks off after its 160 bytes")
        << fixture("damaged.gcs") << Problem::Damaged << qint64(161);
    QTest::newRow("version 1") << fixture("version1.gcs") << Problem::OldVersion << qint64(1);
    QTest::newRow("the old XML form") << fixture("old_form.gcs") << Problem::OldVersion << qint64(1);
    QTest::newRow("not JSON") << fixture("not_json.gcs") << Problem::NotJson << qint64(0);
    QTest::newRow("no version") << fixture("no_version.gcs") << Problem::NoVersion << qint64(0);
    QTest::newRow("empty") << QByteArray() << Problem::NotJson << qint64(0);
    QTest::newRow("only spaces") << QByteArray(" \r\n\t") << Problem::NotJson << qint64(0);
    QTest::newRow("other markup") << QByteArray("<html><body>Hi</body></html>") << Problem::NotJson
                                  << qint64(0);
    // The number is the 1-based place of the stray byte. The object closes at byte 29, then comes
    // a space, and the "x" is byte 31.
    QTest::newRow("trailing garbage")
        << QByteArray(R"({"version": 5, "profile": {}} x)") << Problem::Damaged << qint64(31);
    // Again a 1-based place. \xC3 is byte 37, and the "(" after it, which cannot continue that
    // sequence, is byte 38.
    QTest::newRow("bad UTF-8 in a name")
        << QByteArray("{\"version\": 5, \"profile\": {\"name\": \"\xC3\x28\"}}") << Problem::Damaged
        << qint64(38);
    QTest::newRow("a number too large for any type")
        << QByteArray(R"({"version": 5, "calc": {"dodge": [1e999]}})") << Problem::Damaged << qint64(0);
    // One opening bracket more than kMaxJsonDepth is refused, and the expected number here is the
    // depth bound itself rather than a byte place.
    QTest::newRow("nested deeper than the bound")
        << QByteArray(kMaxJsonDepth + 1, '[') << Problem::Damaged << qint64(kMaxJsonDepth);
    QByteArray crowded = "[";
    for (std::size_t i = 0; i < kMaxJsonValues; ++i) crowded += "0,";
    QTest::newRow("more values than the bound")
        << crowded + "0]" << Problem::TooManyValues << qint64(2 * kMaxJsonValues - 2);
    // Brackets inside a string must not count toward depth. A thousand of them in a name still
    // load with no problem.
    QTest::newRow("brackets in strings do not nest")
        << QByteArray("{\"version\": 5, \"profile\": {\"name\": \"" + QByteArray(1000, '[') + "\"}}")
        << Problem::None << qint64(0);
    QTest::newRow("a list") << QByteArray(R"([{"version": 5}])") << Problem::NotCharacter << qint64(0);
    QTest::newRow("a bare number") << QByteArray("12") << Problem::NotCharacter << qint64(0);
    QTest::newRow("JSON of something else")
        << QByteArray(R"({"version": 5, "rows": []})") << Problem::NotCharacter << qint64(0);
    // A version that is text, zero, negative or fractional is treated the same as no version at
    // all.
    QTest::newRow("version as text") << QByteArray(R"({"version": "5", "profile": {}})") << Problem::NoVersion
                                     << qint64(0);
    QTest::newRow("version 0") << QByteArray(R"({"version": 0, "profile": {}})") << Problem::NoVersion
                               << qint64(0);
    QTest::newRow("negative version")
        << QByteArray(R"({"version": -4, "profile": {}})") << Problem::NoVersion << qint64(0);
    QTest::newRow("fractional version")
        << QByteArray(R"({"version": 4.5, "profile": {}})") << Problem::NoVersion << qint64(0);
  }
  // This reads bytes directly rather than a file, so the file-level checks in
  // files_thatAreNotCharacterFiles() are not involved. A character is present exactly when the
  // problem is None.
  void refused() {
    QFETCH(QByteArray, bytes);
    QFETCH(Problem, problem);
    QFETCH(qint64, number);
    const LoadResult result =
        ReadCharacter(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    QCOMPARE(result.problem, problem);
    QCOMPARE(result.character.has_value(), problem == Problem::None);
    if (problem == Problem::Damaged || problem == Problem::OldVersion || problem == Problem::TooManyValues) {
      QCOMPARE(result.number, number);
    }
    // Every refusal is told with the file's name; a character read is not a problem.
    const std::string message = Message(result);
    // The message is empty exactly when nothing went wrong.
    QCOMPARE(message.empty(), problem == Problem::None);
    if (problem != Problem::None)
      QVERIFY2(message.find("\"hero.gcs\"") != std::string::npos, message.c_str());
  }

  void byteOrderMark_isSkipped() {
    // The three leading bytes are the UTF-8 byte order mark, and the name after them must still be
    // read.
    const LoadResult result = ReadCharacter("\xEF\xBB\xBF{\"version\": 5, \"profile\": {\"name\": \"Bom\"}}");
    QVERIFY(result.character);
    QCOMPARE(result.character->name, std::string("Bom"));
  }

  // The portrait is long enough to take the skipping path for long strings. It contains an escaped
  // quote and ends with an escaped backslash right before its closing quote, so the skip has to
  // track escapes to stop at the right quote. If it did not, "name" and "calc" would be lost.
  void longStrings_areSkippedAndPlacesStillTold() {
    // A portrait with escaped quotes and backslashes, then the entries after it.
    const std::string portrait = std::string(40000, 'A') + "\\\"" + std::string(100, 'B') + "\\\\";
    const std::string head =
        "{\"version\": 5, \"profile\": {\"portrait\": \"" + portrait + "\", \"name\": \"After\"},";
    const LoadResult read = ReadCharacter(head + " \"calc\": {\"dodge\": [9]}}");
    QVERIFY2(read.character, read.detail.c_str());
    QCOMPARE(read.character->name, std::string("After"));
    QCOMPARE(read.character->dodge, std::optional<int>(9));

    // A fault after the portrait is placed in the file as it stands.
    const LoadResult damaged = ReadCharacter(head + " \"calc\": {\"dodge\": [9}}");
    QCOMPARE(damaged.problem, Problem::Damaged);
    // The tail " \"calc\": {\"dodge\": [9}}" puts the mismatched "}" at its 22nd byte. So the
    // fault is reported at head.size() + 22, counted across the whole skipped portrait.
    QCOMPARE(damaged.number, static_cast<std::int64_t>(head.size() + 22));

    // A name that long is not a name: read as empty.
    const std::string longName(kLongestReadString + 1, 'n');
    const LoadResult named = ReadCharacter("{\"version\": 5, \"profile\": {\"name\": \"" + longName + "\"}}");
    QVERIFY(named.character);
    QCOMPARE(named.character->name, std::string());
  }

  // Numbers no whole number holds (an attribute of 1e308 once went to the windows as
  // -2147483648) are left out and told apart from values that were missing.
  void hugeNumbers_areLeftOutAndTold() {
    // Five values fall outside a whole number: dodge, st, dx, the skill "Big" and the sword's
    // level. Those five become unusable. The version is clamped to INT_MAX and flagged as newer
    // instead. HT has no value at all, so it counts as left out, not unusable.
    const LoadResult result = ReadCharacter(R"({"version": 99999999999, "calc": {"dodge": [99999999999]},
        "attributes": [{"attr_id": "st", "calc": {"value": 1e308}}, {"attr_id": "dx", "calc": {"value": -1e300}},
                       {"attr_id": "iq", "calc": {"value": 12.5}}, {"attr_id": "ht"}],
        "skills": [{"name": "Big", "calc": {"level": -3000000000}}, {"name": "Small", "calc": {"level": 12.6}}],
        "equipment": [{"name": "Sword", "weapons": [{"calc": {"level": 18446744073709551615}}]}]})");
    QVERIFY(result.character);
    const Character& character = *result.character;
    QCOMPARE(character.version, INT_MAX);
    QVERIFY(character.newerVersion);
    QVERIFY(!character.dodge);
    // Only iq survives among the attributes. Its 12.5 keeps the file's text, while its level, like
    // Small's 12.6, comes out as 13.
    QCOMPARE(Attributes(character), QStringLiteral("iq 12.5"));
    QCOMPARE(character.attributes[0].level, 13);
    QCOMPARE(Outline(character.skills), QStringLiteral("Small 13 "));
    QVERIFY(character.weapons.empty());
    QCOMPARE(character.leftOut, 1);  // HT's missing value
    QCOMPARE(character.unusable, 5);
    const std::string notes = ReadingNotes(test::BuiltTexts(), character, "huge.gcs");
    QVERIFY2(notes.find(FormatText(test::BuiltTexts().Text(text::kCharacterOutOfRangeMany),
                                   {std::int64_t{5}, "huge.gcs"})) != std::string::npos,
             notes.c_str());
  }

  void files_thatAreNotCharacterFiles() {
    QTemporaryDir dir;
    const std::filesystem::path root = dir.path().toStdString();
    QCOMPARE(ReadCharacterFile(root / "gone.gcs").problem, Problem::Missing);
    QCOMPARE(ReadCharacterFile(root).problem, Problem::NotRegularFile);

    // A pipe must be refused without waiting for a writer.
    QCOMPARE(::mkfifo((root / "pipe.gcs").c_str(), 0600), 0);
    QCOMPARE(ReadCharacterFile(root / "pipe.gcs").problem, Problem::NotRegularFile);
    std::filesystem::create_symlink(root / "pipe.gcs", root / "link_to_pipe.gcs");
    QCOMPARE(ReadCharacterFile(root / "link_to_pipe.gcs").problem, Problem::NotRegularFile);

    // Too large: refused from its size, without reading it.
    { std::ofstream(root / "huge.gcs").put('{'); }
    // resize_file gives the file its oversized length without this test writing that many bytes,
    // and the reader must refuse it from the size alone.
    std::filesystem::resize_file(root / "huge.gcs", kMaxCharacterFileBytes + 1);
    const LoadResult huge = ReadCharacterFile(root / "huge.gcs");
    QCOMPARE(huge.problem, Problem::TooLarge);
    QCOMPARE(huge.number, static_cast<std::int64_t>(kMaxCharacterFileBytes + 1));
    QVERIFY2(Message(huge).find("17 MB") != std::string::npos, Message(huge).c_str());
    QVERIFY2(Message(huge).find("16 MB") != std::string::npos, Message(huge).c_str());
    // The in-memory entry point enforces the same size bound as the file one.
    QCOMPARE(ReadCharacter(std::string(kMaxCharacterFileBytes + 1, ' ')).problem, Problem::TooLarge);

    // At the bound a file is still read.
    std::string padded = R"({"version": 5, "profile": {"name": "Padded"}})";
    // Padding with trailing spaces to exactly kMaxCharacterFileBytes shows that the bound is
    // inclusive and that whitespace after the JSON is accepted.
    padded.resize(kMaxCharacterFileBytes, ' ');
    WriteFile(root / "padded.gcs", padded);
    QCOMPARE(ReadCharacterFile(root / "padded.gcs").problem, Problem::None);

    WriteFile(root / "locked.gcs", R"({"version": 5, "profile": {}})");
    std::filesystem::permissions(root / "locked.gcs", std::filesystem::perms::none);
    // This check is skipped for the superuser, whom file permissions do not stop, because the read
    // would then succeed.
    if (::geteuid() != 0) QCOMPARE(ReadCharacterFile(root / "locked.gcs").problem, Problem::Unreadable);
  }

  void messages_nameTheFileAndWhatToDo() {
    const LoadResult old = ReadCharacterFile(Fixture("version1.gcs"));
    const std::string oldMessage = Message(old);
    QCOMPARE(oldMessage, FormatText(test::BuiltTexts().Text(text::kCharacterProblemBase + 8), {"hero.gcs"}));
    QVERIFY(oldMessage.find("save") != std::string::npos);

    const std::string damaged = Message(ReadCharacterFile(Fixture("damaged.gcs")));
    QVERIFY2(damaged.find("161") != std::string::npos, damaged.c_str());

    // Each problem has its own text.
    std::set<std::string> texts;
    // The loop builds a result for each problem from Missing to TooManyValues. The set must end up
    // with ten distinct, non-empty texts, so no two problems may share a message.
    for (int problem = static_cast<int>(Problem::Missing);
         problem <= static_cast<int>(Problem::TooManyValues); ++problem) {
      LoadResult result;
      result.problem = static_cast<Problem>(problem);
      texts.insert(Message(result));
    }
    QCOMPARE(texts.size(), std::size_t(10));
    QVERIFY(!texts.contains(std::string()));
  }

  void notes_tellLeftOutAndNewer() {
    const TextSource& texts = test::BuiltTexts();
    const Character partial = *ReadCharacterFile(Fixture("missing_calc.gcs")).character;
    const std::string partialNotes = ReadingNotes(texts, partial, "hannu.gcs");
    // Seven left-out entries select the plural text with the count and file name. One entry
    // selects the singular text, which takes only the name.
    QCOMPARE(partialNotes,
             FormatText(texts.Text(text::kCharacterLeftOutMany), {std::int64_t{7}, "hannu.gcs"}));

    Character one = partial;
    one.leftOut = 1;
    QCOMPARE(ReadingNotes(texts, one, "hannu.gcs"),
             FormatText(texts.Text(text::kCharacterLeftOutOne), {"hannu.gcs"}));

    Character newer = *ReadCharacterFile(Fixture("newer_v7.gcs")).character;
    QVERIFY(ReadingNotes(texts, newer, "fia.gcs").find('7') != std::string::npos);
    newer.leftOut = 2;
    // A newer file with entries left out gives two notes joined by a single line break.
    QCOMPARE(QString::fromStdString(ReadingNotes(texts, newer, "fia.gcs")).count(QLatin1Char('\n')), 1);

    // A fully read, current-version file produces no notes at all.
    QCOMPARE(ReadingNotes(texts, *ReadCharacterFile(Fixture("v5_mage.gcs")).character, "meri.gcs"),
             std::string());
  }
};

// No QApplication is created, since these checks use no widgets.
QTEST_APPLESS_MAIN(TestCharacterReader)
#include "test_character_reader.moc"
