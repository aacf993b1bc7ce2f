// The roll log's rules: the row cap, CSV writing and reading (quoting, damaged and
// The roll log's rules: the row cap, CSV writing and reading (quoting, damaged and
// foreign files, the newest rows of a long file, bounded fields, plain sums, copies safe
// for spreadsheets), the filter, the copy text and the stored column widths.
#include <QTest>

#include "core/rolllog/column_widths.h"
#include "core/rolllog/roll_log.h"
#include "core/rolllog/roll_log_csv.h"
#include "core/rolllog/roll_log_filter.h"
#include "core/rolllog/roll_log_text.h"

using namespace tavu;

namespace {

// Builds a row whose roll is n and whose verdict is "#n", so a test can tell which rows a log or a
// read kept by reading the verdict alone.
RollRecord Numbered(std::size_t n) {
  return RollRecord{"2026-05-03 20:00:00", "Roll", "", std::to_string(n), "#" + std::to_string(n), "",
                    ResultCategory::Normal};
}

// A small evening at the table.
RollLog Evening() {
  // Rows 0 to 3 of this log are what the filter, copy and plain-text tests index: a check, an
  // attack whose verdict has a line feed, a damage row with a calculation, and a row with letters
  // beyond ASCII.
  RollLog log;
  log.Append({"2026-05-03 20:41:07", "Check", "Skill 12", "9", "Success (+3)", "", ResultCategory::Success});
  // The line feed inside this verdict is what the copy text and plain text later show as a single
  // space: "Critical miss! Drop your weapon."
  log.Append({"2026-05-03 20:42:15", "Attack", "Skill 14, Torso (0), 2 yd (0)", "17",
              "Critical miss!\nDrop your weapon.", "", ResultCategory::CriticalFailure});
  log.Append({"2026-05-03 20:43:02", "Damage", "Skull, Cutting, HT 10, DR 2", "9", "Major wound: roll HT",
              "(9 - 2) x 4 = 28", ResultCategory::Normal});
  // The Ä and ä here drive the case-insensitive filter test and the plain-text check that columns
  // are padded by characters.
  log.Append(
      {"2026-05-03 20:44:30", "Reaktion", "Ändern +2", "12", "ÄUSSERST gut", "", ResultCategory::Success});
  return log;
}

// The header WriteRollCsv emits under the stored labels: eight columns, Who last, ending in CRLF.
// Tests put it before hand-written rows so the reader sees a header that has a Who column.
std::string StoredHeaderLine() { return "Time,Tool,Inputs,Roll,Result,Calculation,Category,Who\r\n"; }

}  // namespace

class TestRollLog : public QObject {
  Q_OBJECT

 private slots:
  // Appending kCapacity + 5 rows drops the five oldest, so the first kept verdict is "#5" and the
  // last is "#(kCapacity + 4)". Assign keeps only the last kCapacity of kCapacity + 3 rows,
  // starting at "#3".
  void cap_keepsTheNewestRows() {
    RollLog log;
    for (std::size_t n = 0; n < RollLog::kCapacity + 5; ++n) log.Append(Numbered(n));
    QCOMPARE(log.Size(), RollLog::kCapacity);
    QCOMPARE(log.At(0).verdict, std::string("#5"));
    QCOMPARE(log.At(log.Size() - 1).verdict, "#" + std::to_string(RollLog::kCapacity + 4));

    std::vector<RollRecord> stored;
    for (std::size_t n = 0; n < RollLog::kCapacity + 3; ++n) stored.push_back(Numbered(n));
    log.Assign(std::move(stored));
    QCOMPARE(log.Size(), RollLog::kCapacity);
    QCOMPARE(log.At(0).verdict, std::string("#3"));
  }

  void csv_roundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("comma, quote and line break") << QStringLiteral("Hit, \"ouch\"\r\nthen more");
    QTest::newRow("lone line feed") << QStringLiteral("Both succeed (+2 / +3)\nDifference: 1");
    QTest::newRow("only quotes") << QStringLiteral("\"\"");
    QTest::newRow("spaces kept") << QStringLiteral("  padded  ");
    QTest::newRow("empty") << QString();
    QTest::newRow("not ASCII") << QStringLiteral("Kriittinen osuma × 3 — äö");
  }
  void csv_roundTrip() {
    QFETCH(QString, text);
    const std::string field = text.toStdString();
    RollLog log = Evening();
    // The eighth initializer, false, marks the row as no sum, and the ninth puts the same text in
    // Who, so the awkward text goes through every text column.
    log.Append({"2026-05-03 21:00:00", field, field, field, field, field, ResultCategory::CriticalSuccess,
                false, field});
    // Passing kCapacity as the row limit means no row is dropped, so the read must give back every
    // record, field for field.
    const RollCsvRead read = ReadRollCsv(WriteRollCsv(log, StoredCsvLabels()), RollLog::kCapacity);
    QVERIFY2(read.state == CsvReadState::Sound, read.problem.c_str());
    QCOMPARE(read.records.size(), log.Size());
    for (std::size_t i = 0; i < log.Size(); ++i) QVERIFY(read.records[i] == log.At(i));
  }

  void csv_quotesAsRfc4180Says() {
    RollLog log;
    log.Append({"2026-05-03 20:42:15", "Attack", "Skill 14", "3", "Hit, \"crit\"\nDouble damage", "",
                ResultCategory::CriticalSuccess});
    // Only the field with a comma, quotes and a line feed is quoted. Its inner quotes are doubled
    // and its line feed stays raw inside the quotes, while the row itself ends in CRLF. The
    // category is written as "critical success" and the empty Who leaves a trailing comma.
    QCOMPARE(WriteRollCsv(log, StoredCsvLabels()),
             StoredHeaderLine() +
                 "2026-05-03 20:42:15,Attack,Skill 14,3,\"Hit, "
                 "\"\"crit\"\"\nDouble damage\",,critical success,\r\n");
  }

  // A sum's colour is no verdict: no category word in either file, and its colour comes
  // back from its total.
  void csv_sumsCarryNoCategoryWord() {
    RollLog log;
    // The trailing true marks this row as a sum. Its stored CriticalFailure is never written, yet
    // it must come back when the file is read.
    log.Append(
        {"2026-05-03 20:00:00", "Other dice", "1d-5", "-3", "-3", "", ResultCategory::CriticalFailure, true});
    log.Append({"2026-05-03 20:00:01", "Roll", "3d", "11", "11", "", ResultCategory::Normal, true});
    CsvLabels saved = StoredCsvLabels();
    // Five made-up category words would show in the file if any category word were written. The
    // ends_with check below proves the category column stays empty under both label sets.
    saved.categories = {"a", "b", "c", "d", "e"};
    for (const CsvLabels& labels : {StoredCsvLabels(), saved}) {
      const std::string csv = WriteRollCsv(log, labels);
      QVERIFY(csv.ends_with("1d-5,-3,-3,,,\r\n2026-05-03 20:00:01,Roll,3d,11,11,,,\r\n"));
    }
    // The records must compare equal after reading, so the total -3 comes back as CriticalFailure
    // and 11 as Normal.
    const RollCsvRead read = ReadRollCsv(WriteRollCsv(log, StoredCsvLabels()), RollLog::kCapacity);
    QVERIFY2(read.state == CsvReadState::Sound, read.problem.c_str());
    QCOMPARE(read.records.size(), log.Size());
    for (std::size_t i = 0; i < log.Size(); ++i) QVERIFY(read.records[i] == log.At(i));
    // A result that is no number reads as a sum in the normal colour.
    const RollCsvRead odd = ReadRollCsv(StoredHeaderLine() + "t,Roll,,x,x,,,\r\n", RollLog::kCapacity);
    // An empty category column is what makes the reader treat a row as a sum: this row comes back
    // with sum set.
    QCOMPARE(odd.state, CsvReadState::Sound);
    QCOMPARE(odd.records[0].category, ResultCategory::Normal);
    QVERIFY(odd.records[0].sum);
  }

  // Files saved before rows could come from a shared table have no Who column.
  void csv_readsWhatEditorsLeave_data() {
    // Each file holds one row with roll 7. The forms are: a header with Who, a header without Who
    // using bare line feeds, no line break after the last row, and a UTF-8 byte-order mark before
    // the header.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("with who") << QByteArray(
        "Time,Tool,Inputs,Roll,Result,Calculation,Category,Who\r\n"
        "20:00,Roll,,7,,,normal,\r\n");
    QTest::newRow("line feeds") << QByteArray(
        "Time,Tool,Inputs,Roll,Result,Calculation,Category\n"
        "20:00,Roll,,7,,,normal\n");
    QTest::newRow("no final line break")
        << QByteArray("Time,Tool,Inputs,Roll,Result,Calculation,Category\r\n20:00,Roll,,7,,,normal");
    QTest::newRow("byte-order mark") << QByteArray(
        "\xEF\xBB\xBFTime,Tool,Inputs,Roll,Result,Calculation,Category\r\n20:00,Roll,,7,,,normal\r\n");
  }
  void csv_readsWhatEditorsLeave() {
    QFETCH(QByteArray, bytes);
    const RollCsvRead read = ReadRollCsv(bytes.toStdString(), RollLog::kCapacity);
    QVERIFY2(read.state == CsvReadState::Sound, read.problem.c_str());
    QCOMPARE(read.records.size(), std::size_t{1});
    QCOMPARE(read.records[0].roll, std::string("7"));
  }

  void csv_tellsForeignFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("another program's CSV") << QByteArray("Name,Score\r\nAnna,12\r\n");
    QTest::newRow("header in another language")
        << QByteArray("Aika,Työkalu,Syötteet,Heitto,Tulos,Laskelma,Luokka\r\n");
    // The explicit length of 10 keeps the embedded zero bytes, which the C-string constructor
    // would stop at.
    QTest::newRow("binary") << QByteArray(
        "\x7F"
        "ELF\x02\x01\x01\0\0\0",
        10);
  }
  void csv_tellsForeignFiles() {
    QFETCH(QByteArray, bytes);
    // Whether a file is empty, has another header, a translated header or binary bytes, it must
    // give NotARollLog with a problem text and no records.
    const RollCsvRead read = ReadRollCsv(bytes.toStdString(), RollLog::kCapacity);
    QCOMPARE(read.state, CsvReadState::NotARollLog);
    QVERIFY(!read.problem.empty());
    QVERIFY(read.records.empty());
  }

  // Two sound rows, then the damage: the rows before it come back.
  void csv_keepsTheRowsBeforeDamage_data() {
    // The damage is the third row. "after" is a sound row placed behind it, left empty where the
    // damage swallows the rest of the file.
    QTest::addColumn<QByteArray>("damage");
    QTest::addColumn<QByteArray>("after");
    const QByteArray nextRow = "20:09,Roll,,9,,,normal,\r\n";
    // An unclosed quote turns everything after it into one field, so there is no following row to
    // add.
    QTest::newRow("quote never closed") << QByteArray("20:00,Roll,,7,\"Success,,normal,\r\n") << QByteArray();
    QTest::newRow("text after a closing quote")
        << QByteArray("20:00,Roll,,7,\"Success\"x,,normal,\r\n") << nextRow;
    QTest::newRow("quote inside a plain field")
        << QByteArray("20:00,Roll,,7,Succ\"ess,,normal,\r\n") << nextRow;
    QTest::newRow("a field missing") << QByteArray("20:00,Roll,,7,,normal,\r\n") << nextRow;
    // WriteRollCsv's header has Who, so a seven-field row is damage here, although the same row is
    // sound under a seven-column header.
    QTest::newRow("no who under a header with it") << QByteArray("20:00,Roll,,7,,,normal\r\n") << nextRow;
    QTest::newRow("a field too many") << QByteArray("20:00,Roll,,7,,,,normal,\r\n") << nextRow;
    QTest::newRow("unknown category") << QByteArray("20:00,Roll,,7,,,purple,\r\n") << nextRow;
    // A carriage return not followed by a line feed counts as damage.
    QTest::newRow("carriage return alone") << QByteArray("20:00,Roll,,7,,,normal,\r") << nextRow;
    QTest::newRow("cut short") << QByteArray("20:01,Roll,\"") << QByteArray();
    // One byte past kMaxFieldBytes in a plain field.
    QTest::newRow("plain field too long")
        << "20:00,Roll," + QByteArray(kMaxFieldBytes + 1, 'x') + ",7,,,normal,\r\n"
        << nextRow;
    // 2 × (kMaxFieldBytes + 1) quote characters inside quotes decode to kMaxFieldBytes + 1 quotes,
    // one past the bound.
    QTest::newRow("quoted field too long")
        << "20:00,Roll,\"" + QByteArray(2 * (kMaxFieldBytes + 1), '"') + "\",7,,,normal,\r\n"
        << nextRow;
  }
  void csv_keepsTheRowsBeforeDamage() {
    QFETCH(QByteArray, damage);
    QFETCH(QByteArray, after);
    RollLog sound;
    sound.Append(Numbered(1));
    sound.Append(Numbered(2));
    const QByteArray bytes =
        QByteArray::fromStdString(WriteRollCsv(sound, StoredCsvLabels())) + damage + after;
    const RollCsvRead read = ReadRollCsv(bytes.toStdString(), RollLog::kCapacity);
    // Reading stops at the damaged row, numbered from 1 among data rows (3 here). Only the two
    // sound rows before it come back, and the sound row after it is never read.
    QCOMPARE(read.state, CsvReadState::DamagedTail);
    QCOMPARE(read.damagedRow, std::size_t{3});
    QVERIFY(!read.problem.empty());
    QCOMPARE(read.records, std::vector<RollRecord>(sound.begin(), sound.end()));
  }

  void csv_fieldAtTheBoundIsSound() {
    RollLog log;
    // The inputs field is exactly kMaxFieldBytes long, and the verdict is kMaxFieldBytes / 2
    // quotes, which the writer doubles to kMaxFieldBytes quote characters.
    log.Append({"t", "Roll", std::string(kMaxFieldBytes, 'x'), "7", std::string(kMaxFieldBytes / 2, '"'), "",
                ResultCategory::Normal});
    const RollCsvRead read = ReadRollCsv(WriteRollCsv(log, StoredCsvLabels()), RollLog::kCapacity);
    QCOMPARE(read.state, CsvReadState::Sound);
    QCOMPARE(read.records.at(0), log.At(0));
  }

  // A field longer than the log keeps is cut where a row is added, on a whole
  // character, and a cell shows only the start of a long field.
  void longFields_areBounded() {
    RollLog log;
    std::string text;
    // text is 2 × kMaxFieldBytes bytes long, twice what a field may hold.
    for (std::size_t i = 0; i < kMaxFieldBytes; ++i) text += "\xC3\xA4";  // ä, two bytes each
    log.Append(
        {"t", "Roll", "x" + text, "7", std::string(10 * 1024 * 1024, 'v'), "", ResultCategory::Normal});
    // "x" plus whole two-byte ä characters stops one byte short of the bound instead of splitting
    // a character. The 10 MiB verdict of single-byte "v" is cut to exactly kMaxFieldBytes.
    QCOMPARE(log.At(0).inputs.size(), kMaxFieldBytes - 1);  // the last ä would not fit whole
    QVERIFY(log.At(0).inputs.ends_with("\xC3\xA4"));
    QCOMPARE(log.At(0).verdict.size(), kMaxFieldBytes);
    const std::string cell = CellText(text);
    // CellText keeps the first kMaxCellCharacters characters (2 bytes each here) and adds U+2026.
    // A text of exactly that length comes back whole, and a CRLF followed by a space collapses
    // into one space.
    QCOMPARE(cell, text.substr(0, 2 * kMaxCellCharacters) + "\u2026");
    QCOMPARE(CellText(text.substr(0, 2 * kMaxCellCharacters)), text.substr(0, 2 * kMaxCellCharacters));
    QCOMPARE(CellText("a\r\n b"), std::string("a b"));
  }

  // Cells a spreadsheet would run as formulas get a leading apostrophe in a saved copy;
  // the log's own file keeps them exact.
  void csv_savedForSpreadsheetsNeutralisesFormulas_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("exported");
    // A leading =, +, -, @, tab or carriage return gets an apostrophe. Quoting is decided after
    // the apostrophe is added, so it sits inside the quotes. A minus later in the text (2d-1) and
    // an empty cell are left alone.
    QTest::newRow("equals") << QStringLiteral("=1+1") << QStringLiteral("'=1+1");
    QTest::newRow("plus") << QStringLiteral("+3d") << QStringLiteral("'+3d");
    QTest::newRow("minus") << QStringLiteral("-2") << QStringLiteral("'-2");
    QTest::newRow("at") << QStringLiteral("@SUM(A1)") << QStringLiteral("'@SUM(A1)");
    QTest::newRow("tab") << QStringLiteral("\t=cmd") << QStringLiteral("'\t=cmd");
    QTest::newRow("carriage return, quoted") << QStringLiteral("\r=cmd") << QStringLiteral("\"'\r=cmd\"");
    QTest::newRow("with a comma, quoted") << QStringLiteral("=A1,B1") << QStringLiteral("\"'=A1,B1\"");
    QTest::newRow("inside is harmless") << QStringLiteral("2d-1") << QStringLiteral("2d-1");
    QTest::newRow("empty") << QString() << QString();
  }
  void csv_savedForSpreadsheetsNeutralisesFormulas() {
    QFETCH(QString, cell);
    QFETCH(QString, exported);
    RollLog log;
    log.Append({"t", "Other dice", cell.toStdString(), "7", "7", "", ResultCategory::Normal});
    const std::string line = "t,Other dice," + exported.toStdString() + ",7,7,,normal,\r\n";
    // The spreadsheet-safe copy is compared whole. The default write is then read back to show the
    // log's own file keeps the input exact.
    QCOMPARE(WriteRollCsv(log, StoredCsvLabels(), CsvCells::SpreadsheetSafe), StoredHeaderLine() + line);
    const RollCsvRead exact = ReadRollCsv(WriteRollCsv(log, StoredCsvLabels()), RollLog::kCapacity);
    QCOMPARE(exact.records.at(0).inputs, cell.toStdString());
  }

  void csv_takesOnlyTheLastRows_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("keep");
    QTest::newRow("more rows than kept") << 25 << 10;
    QTest::newRow("exactly as many") << 10 << 10;
    QTest::newRow("fewer rows") << 4 << 10;
    QTest::newRow("none kept") << 5 << 0;
  }
  void csv_takesOnlyTheLastRows() {
    QFETCH(int, rows);
    QFETCH(int, keep);
    RollLog log;
    // Line breaks inside fields, so a row is not a line.
    for (int n = 0; n < rows; ++n)
      log.Append({"t", "Roll", "a\r\nb", std::to_string(n), "x\ny", "", ResultCategory::Normal});
    const RollCsvRead read =
        ReadRollCsv(WriteRollCsv(log, StoredCsvLabels()), static_cast<std::size_t>(keep));
    QCOMPARE(read.state, CsvReadState::Sound);
    const int kept = std::min(rows, keep);
    QCOMPARE(read.records.size(), static_cast<std::size_t>(kept));
    // With 25 rows and keep 10, the rolls read are 15 to 24 in order. With keep 0, the read is
    // still Sound and has no rows.
    for (int i = 0; i < kept; ++i) QCOMPARE(read.records[i].roll, std::to_string(rows - kept + i));
  }

  void columnWidths_readOnlyWhatWasWritten_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("widths");  // empty: not widths
    // A sound text has six or seven comma-separated widths, each from 8 to 10000, with no spaces
    // or empty entries. Anything else gives no value.
    QTest::newRow("six widths") << QStringLiteral("70,90,300,60,240,180")
                                << QList<int>{70, 90, 300, 60, 240, 180};
    QTest::newRow("seven, with Who") << QStringLiteral("70,90,300,60,240,180,120")
                                     << QList<int>{70, 90, 300, 60, 240, 180, 120};
    QTest::newRow("the bounds") << QStringLiteral("8,10000,8,10000,8,8")
                                << QList<int>{8, 10000, 8, 10000, 8, 8};
    QTest::newRow("empty") << QString() << QList<int>{};
    QTest::newRow("five") << QStringLiteral("70,90,300,60,240") << QList<int>{};
    // Seven widths, but the seventh (5) is below the minimum of 8.
    QTest::newRow("seven") << QStringLiteral("70,90,300,60,240,180,5") << QList<int>{};
    QTest::newRow("too narrow") << QStringLiteral("7,90,300,60,240,180") << QList<int>{};
    QTest::newRow("too wide") << QStringLiteral("70,90,300,60,240,10001") << QList<int>{};
    // A number too large for 32 bits must not wrap into an accepted width.
    QTest::newRow("beyond 32 bits") << QStringLiteral("70,90,300,60,240,99999999999") << QList<int>{};
    QTest::newRow("negative") << QStringLiteral("70,-90,300,60,240,180") << QList<int>{};
    QTest::newRow("spaces") << QStringLiteral("70, 90,300,60,240,180") << QList<int>{};
    QTest::newRow("empty width") << QStringLiteral("70,,300,60,240,180") << QList<int>{};
    QTest::newRow("trailing comma") << QStringLiteral("70,90,300,60,240,180,") << QList<int>{};
    QTest::newRow("other text") << QStringLiteral("70,90,300,60,240,18x") << QList<int>{};
  }
  void columnWidths_readOnlyWhatWasWritten() {
    QFETCH(QString, text);
    QFETCH(QList<int>, widths);
    const std::optional<ColumnWidths> read = ParseColumnWidths(text.toStdString());
    QCOMPARE(read.has_value(), !widths.isEmpty());
    if (!read) return;
    QList<int> got(read->begin(), read->end());
    // Six stored widths parse into a list one longer, whose last entry is kNoStoredWidth. Writing
    // the result back gives the text unchanged, so that placeholder is not written.
    if (widths.size() < got.size()) QCOMPARE(got.takeLast(), kNoStoredWidth);  // no Who width stored
    QCOMPARE(got, widths);
    QCOMPARE(QString::fromStdString(ColumnWidthsText(*read)), text);
  }

  // The expected lists are indices into Evening(). Matching ignores case, including Ä against ä,
  // and looks at time, tool, inputs, every line of the verdict, and the calculation.
  void filter_narrowsByAnyField_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("tool in another case") << QStringLiteral("cHECK") << QList<int>{0};
    QTest::newRow("location in the inputs") << QStringLiteral("TORSO") << QList<int>{1};
    QTest::newRow("verdict, second line") << QStringLiteral("drop your") << QList<int>{1};
    QTest::newRow("calculation") << QStringLiteral("x 4") << QList<int>{2};
    QTest::newRow("time of day") << QStringLiteral("20:43") << QList<int>{2};
    QTest::newRow("letters beyond ASCII") << QStringLiteral("äUSSERST") << QList<int>{3};
    QTest::newRow("several rows") << QStringLiteral("skill") << QList<int>{0, 1};
    // The surrounding spaces are trimmed; otherwise "  critical " could not match "Critical
    // miss!".
    QTest::newRow("spaces around") << QStringLiteral("  critical ") << QList<int>{1};
    QTest::newRow("blank lets all through") << QStringLiteral("   ") << QList<int>{0, 1, 2, 3};
    QTest::newRow("nothing matches") << QStringLiteral("parry") << QList<int>{};
  }
  void filter_narrowsByAnyField() {
    QFETCH(QString, filter);
    QFETCH(QList<int>, rows);
    const RollLog log = Evening();
    const RecordFilter narrow(filter.toStdString());
    QList<int> matching;
    for (std::size_t i = 0; i < log.Size(); ++i)
      if (narrow.Matches(log.At(i))) matching << static_cast<int>(i);
    QCOMPARE(matching, rows);
  }

  void copyText_isOneTabSeparatedLinePerRow() {
    const RollLog log = Evening();
    // Each selected row becomes one line: the time of day with the date dropped, then tool,
    // inputs, roll, verdict and calculation, separated by tabs and ending in a line feed. The
    // verdict's line feed becomes a space, and an empty calculation leaves a trailing tab.
    QCOMPARE(
        CopyText(log, {0, 1}),
        std::string(
            "20:41:07\tCheck\tSkill 12\t9\tSuccess (+3)\t\n"
            "20:42:15\tAttack\tSkill 14, Torso (0), 2 yd (0)\t17\tCritical miss! Drop your weapon.\t\n"));
    QCOMPARE(
        CopyText(log, {2}),
        std::string(
            "20:43:02\tDamage\tSkull, Cutting, HT 10, DR 2\t9\tMajor wound: roll HT\t(9 - 2) x 4 = 28\n"));
    // An empty selection gives an empty string, not a lone line break.
    QCOMPARE(CopyText(log, {}), std::string());
  }

  // A row from a shared table brings the Who column into what is copied and saved.
  void sharedTableRow_addsWhoToCopiesAndFilter() {
    RollLog log = Evening();
    log.Append({"2026-05-03 20:45:00", "Check", "Skill 9", "12", "Failure (-3)", "", ResultCategory::Failure,
                false, "Ilse"});
    // Once any row has a Who, every copied line gets a Who column right after the time. Row 0 has
    // no Who, which shows as two tabs in a row.
    QCOMPARE(CopyText(log, {0, 4}), std::string("20:41:07\t\tCheck\tSkill 12\t9\tSuccess (+3)\t\n"
                                                "20:45:00\tIlse\tCheck\tSkill 9\t12\tFailure (-3)\t\n"));
    const std::string text =
        PlainText(log, {"Time", "Who", "Tool", "Inputs", "Roll", "Result", "Calculation"});
    // Each column is as wide as its longest entry plus two spaces. The full "2026-05-03 20:41:07"
    // (19) makes Time 21 wide, and "Ilse" (4) makes Who 6.
    QVERIFY(text.starts_with("Time                 Who   Tool"));
    QVERIFY(RecordFilter("ilse").Matches(log.At(4)));
    QVERIFY(!RecordFilter("ilse").Matches(log.At(0)));
  }

  void plainText_alignsItsColumns() {
    const std::string text =
        PlainText(Evening(), {"Time", "Who", "Tool", "Inputs", "Roll", "Result", "Calculation"});
    QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 6);  // titles, four rows, nothing after the last line break
    QVERIFY(lines.takeLast().isEmpty());
    QVERIFY(lines[0].startsWith(QStringLiteral("Time                 Tool      Inputs")));
    QVERIFY(lines[2].contains(QStringLiteral("Critical miss! Drop your weapon.")));
    // Every row's roll starts under the title, counted in characters (one row has ä).
    const qsizetype rollColumn = lines[0].indexOf(QStringLiteral("Roll"));
    for (const QString& line : lines.mid(1))
      QVERIFY2(line.at(rollColumn).isDigit() && line.at(rollColumn - 1) == ' ', qPrintable(line));
  }
};

// QTEST_APPLESS_MAIN runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestRollLog)
#include "test_roll_log.moc"
