// The shared table's wire format: rows written and read back, every hostile message the
// reader refuses (with its reason), table names, format characters neutralised, the flood
// gates, duplicates held by time, own rows, and the log rows made from and for the table,
// secret ones redacted.
#include <QTest>

#include "core/table/flood_gate.h"
#include "core/table/seat_book.h"
#include "core/table/seen_rows.h"
#include "core/table/table_inbox.h"
#include "core/table/table_message.h"
#include "core/table/table_record.h"
#include "core/table/table_row_json.h"
#include "core/table/table_topic.h"
#include "core/text/outside_text.h"

using namespace tavu;

// Registering the two enums lets QTest data columns and QFETCH carry Rejection and MessageKind
// values.
Q_DECLARE_METATYPE(tavu::Rejection)
Q_DECLARE_METATYPE(tavu::MessageKind)

namespace {

// A row with every field set, the baseline the writer tests round-trip; its seq is past the 32-bit
// range, so reading it back equal shows the number survives as a 64-bit integer.
TableRow Sample() {
  TableRow row;
  row.from = "Ilse";
  row.seq = 1765640402000;
  row.time = "2026-12-13T15:40:02Z";
  row.tool = "check";
  row.inputs = "Skill 12";
  row.roll = 9;
  row.dice = {3, 4, 2};
  row.result = "Success (+3)";
  row.category = "success";
  return row;
}

// A hand-written version-1 message with every field in the writer's order; the reader tests make
// each refusal by changing one piece of it, so whatever is refused is refused for that piece
// alone.
constexpr const char* kValid =
    R"j({"v":1,"from":"Ilse","seq":7,"time":"2026-12-13T15:40:02Z","tool":"check","inputs":"Skill 12",)j"
    R"j("roll":9,"dice":[3,4,2],"result":"Success (+3)","category":"success","secret":false})j";

// kValid with one piece replaced.
std::string ValidWith(const std::string& from, const std::string& to) {
  std::string message = kValid;
  const std::size_t at = message.find(from);
  // qFatal aborts the whole run, so a data row whose piece was mistyped cannot quietly test the
  // unchanged valid message instead. Only the first match is replaced.
  if (at == std::string::npos) qFatal("no %s in the valid row", from.c_str());
  return message.replace(at, from.size(), to);
}

// kValid as a version-2 row.
std::string Version2(const std::string& row) {
  std::string message = row;
  // The first seven characters of kValid are exactly {"v":1, so the swap only works on messages
  // that begin like it; a row with its keys reordered would be mangled.
  return message.replace(0, 7, R"j({"v":2,"kind":"row",)j");
}

// A version-2 roster of two seats, the game master's first; each seat pairs a login with a shown
// name.
constexpr const char* kRoster = R"j({"v":2,"kind":"roster","seats":[{"seat":"gm","name":"GM"},)j"
                                R"j({"seat":"seat1","name":"Ilse"}]})j";

std::string RosterWith(const std::string& from, const std::string& to) {
  std::string message = kRoster;
  const std::size_t at = message.find(from);
  // As in ValidWith, a missing piece stops the run rather than testing the plain roster.
  if (at == std::string::npos) qFatal("no %s in the roster", from.c_str());
  return message.replace(at, from.size(), to);
}

}  // namespace

// QtTest runs each private slot as a test; a slot ending in _data fills the rows that the slot of
// the same name without it runs once per row.
class TestTableRow : public QObject {
  Q_OBJECT

 private slots:
  void written_readsBackTheSameRow() {
    TableRow row = Sample();
    // Quotes, a line break, a tab and multi-byte letters all need escaping or careful UTF-8
    // handling, so equality after reading shows the writer's escapes and the reader's decoding
    // agree.
    row.inputs = "Torso, \"quoted\"\n\tÄnderung ✓";
    const std::string message = WriteTableRow(row);
    // The fixed prefix pins the key order and shows seq written as a bare integer.
    QVERIFY(message.starts_with(R"j({"v":1,"from":"Ilse","seq":1765640402000,"time":)j"));
    const TableRowRead read = ReadTableRow(message);
    QVERIFY(read.row.has_value());
    QCOMPARE(*read.row, row);

    row.roll.reset();
    row.dice.clear();
    row.secret = true;
    // A missing roll is written as null and no dice as an empty list rather than leaving the keys
    // out, since the reader refuses any message with a field missing.
    QVERIFY(WriteTableRow(row).find(R"j("roll":null,"dice":[],)j") != std::string::npos);
    QCOMPARE(*ReadTableRow(WriteTableRow(row)).row, row);
  }

  // Written only when true, so that other rows stay as before; read back either way.
  void written_byHandOnlyWhenSo() {
    TableRow row = Sample();
    // An ordinary row carries no "hand" key at all, so it is written exactly as without the field.
    QVERIFY(WriteTableRow(row).find("hand") == std::string::npos);
    QVERIFY(!ReadTableRow(kValid).row->byHand);
    row.byHand = true;
    const std::string message = WriteTableRow(row);
    // The key comes last, after secret.
    QVERIFY(message.ends_with(R"j("secret":false,"hand":true})j"));
    QCOMPARE(*ReadTableRow(message).row, row);
    // Redacting a row also clears the flag, so a secret row does not tell that its dice were
    // typed.
    QVERIFY(!Redacted(row).byHand);
  }

  void written_longTextsAreCutToFit() {
    TableRow row = Sample();
    // 3000 bytes of inputs plus 1500 two-byte letters each followed by a quote that must be
    // escaped come to at least 9000 bytes, yet the message is expected within kMaxTableRowBytes.
    row.inputs = std::string(3000, 'x');
    row.result.clear();
    for (int i = 0; i < 1500; ++i) row.result += "é\"";  // escapes and two-byte letters
    const std::string message = WriteTableRow(row);
    QVERIFY(message.size() <= kMaxTableRowBytes);
    const TableRowRead read = ReadTableRow(message);
    // The cut message must still read back, so it cannot end inside an escape or split a two-byte
    // letter: the reader refuses broken UTF-8 and cut-short JSON.
    QVERIFY(read.row.has_value());
    QCOMPARE(read.row->from, row.from);
    // More than 1000 bytes of inputs survive, so the writer shortens the texts rather than
    // emptying them.
    QVERIFY(read.row->inputs.size() > 1000);
  }

  // Each row gives a message, whether ReadTableRow should take it, and the reason expected when it
  // does not.
  void reader_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<Rejection>("why");
    // The reason defaults to NotJson and is never compared for taken rows, so valid rows leave it
    // out.
    const auto row = [](const char* name, const std::string& message, bool taken,
                        Rejection why = Rejection::NotJson) {
      QTest::newRow(name) << QByteArray::fromStdString(message) << taken << why;
    };
    row("valid", kValid, true);
    row("valid, null roll and no dice",
        ValidWith(R"j("roll":9,"dice":[3,4,2])j", R"j("roll":null,"dice":[])j"), true);
    row("valid, fraction of a second", ValidWith("02Z", "02.125Z"), true);
    // Key order is free on reading, though the writer always uses one.
    row("valid, keys in another order", ValidWith(R"j({"v":1,"from":"Ilse",)j", R"j({"from":"Ilse","v":1,)j"),
        true);
    // Whitespace around the object is allowed.
    row("valid, spaces around", " \n" + std::string(kValid) + "\n ", true);
    row("valid, secret", ValidWith(R"j("secret":false)j", R"j("secret":true)j"), true);
    row("valid, every tool", ValidWith(R"j("tool":"check")j", R"j("tool":"reaction")j"), true);
    // An escaped line break inside a free text is fine; the same in a name is refused further
    // down.
    row("valid, escaped line break", ValidWith("Skill 12", R"j(Skill\n12)j"), true);

    // The optional "hand" field: dice the sender rolled by hand.
    row("valid, by hand", ValidWith(R"j("secret":false)j", R"j("secret":false,"hand":true)j"), true);
    // hand false is accepted even though the writer never produces it.
    row("valid, hand false", ValidWith(R"j("secret":false)j", R"j("secret":false,"hand":false)j"), true);
    row("hand as a word", ValidWith(R"j("secret":false)j", R"j("secret":false,"hand":"yes")j"), false,
        Rejection::WrongType);
    row("hand as a number", ValidWith(R"j("secret":false)j", R"j("secret":false,"hand":1)j"), false,
        Rejection::WrongType);
    // A repeated key is reported as UnknownField, the same reason as any key the reader does not
    // expect.
    row("hand twice", ValidWith(R"j("secret":false)j", R"j("secret":false,"hand":true,"hand":false)j"), false,
        Rejection::UnknownField);
    row("another field beside hand", ValidWith(R"j("secret":false)j", R"j("secret":false,"hands":true)j"),
        false, Rejection::UnknownField);

    // Anything that is not exactly one JSON object is NotJson: empty input, plain words, a cut-off
    // object, an array, a bare string, and two objects back to back.
    row("empty", "", false, Rejection::NotJson);
    row("not JSON", "Ilse rolled 9", false, Rejection::NotJson);
    row("cut short", std::string(kValid).substr(0, 60), false, Rejection::NotJson);
    row("array", "[1,2,3]", false, Rejection::NotJson);
    row("string", R"j("row")j", false, Rejection::NotJson);
    row("two objects", std::string(kValid) + kValid, false, Rejection::NotJson);
    // Invalid UTF-8 counts as a parse failure, not as a bad value.
    row("broken UTF-8", ValidWith("Skill 12", "Skill \xC3\x28"), false, Rejection::NotJson);
    // The inserted piece alone is kMaxTableRowBytes long, so the whole message is over the limit.
    row("too large", ValidWith("Skill 12", std::string(kMaxTableRowBytes, 'a')), false, Rejection::TooLarge);
    // Five thousand open brackets are also unfinished JSON, yet the expected reason is TooLarge.
    row("deep nesting, too large", std::string(5000, '['), false, Rejection::TooLarge);

    // A missing version is MissingField, but a version present and not the integer 1 is
    // BadVersion, whether it is 2, the text "1" or 1.0.
    row("no version", ValidWith(R"j("v":1,)j", ""), false, Rejection::MissingField);
    row("version 2", ValidWith(R"j("v":1)j", R"j("v":2)j"), false, Rejection::BadVersion);
    row("version as text", ValidWith(R"j("v":1)j", R"j("v":"1")j"), false, Rejection::BadVersion);
    row("version 1.0", ValidWith(R"j("v":1)j", R"j("v":1.0)j"), false, Rejection::BadVersion);

    // Fields beyond the known ones are refused outright rather than ignored.
    row("unknown field", ValidWith(R"j("secret":false)j", R"j("secret":false,"command":"rm")j"), false,
        Rejection::UnknownField);
    row("field twice", ValidWith(R"j("from":"Ilse")j", R"j("from":"Ilse","from":"GM")j"), false,
        Rejection::UnknownField);
    // Dropping inputs with its comma leaves otherwise sound JSON, so the refusal is about the
    // field alone.
    row("field missing", ValidWith(R"j("inputs":"Skill 12",)j", ""), false, Rejection::MissingField);

    row("name a number", ValidWith(R"j("from":"Ilse")j", R"j("from":5)j"), false, Rejection::WrongType);
    row("seq as text", ValidWith(R"j("seq":7)j", R"j("seq":"7")j"), false, Rejection::WrongType);
    // Numbers must be integers: 7.5 and 9.5 are WrongType, while 1.0 as the version is BadVersion
    // above.
    row("seq a fraction", ValidWith(R"j("seq":7)j", R"j("seq":7.5)j"), false, Rejection::WrongType);
    row("roll as text", ValidWith(R"j("roll":9)j", R"j("roll":"9")j"), false, Rejection::WrongType);
    row("roll a fraction", ValidWith(R"j("roll":9)j", R"j("roll":9.5)j"), false, Rejection::WrongType);
    // 342 is a number where a list belongs; a quoted face inside the list is just as wrong.
    row("dice not a list", ValidWith("[3,4,2]", "342"), false, Rejection::WrongType);
    row("die as text", ValidWith("[3,4,2]", R"j([3,"4",2])j"), false, Rejection::WrongType);
    row("secret as number", ValidWith(R"j("secret":false)j", R"j("secret":0)j"), false, Rejection::WrongType);
    // A text field holding an object is refused by its type, before anything looks inside it.
    row("result an object", ValidWith(R"j("Success (+3)")j", R"j({"html":"<b>"})j"), false,
        Rejection::WrongType);

    // Tools and categories come from fixed lists and are matched case-sensitively: Check is not
    // check.
    row("unknown tool", ValidWith(R"j("tool":"check")j", R"j("tool":"shell")j"), false,
        Rejection::UnknownKind);
    row("tool in capitals", ValidWith(R"j("tool":"check")j", R"j("tool":"Check")j"), false,
        Rejection::UnknownKind);
    row("unknown category", ValidWith(R"j("category":"success")j", R"j("category":"epic")j"), false,
        Rejection::UnknownKind);

    // BadValue covers fields of the right type whose value is out of range: an empty or 65-byte
    // name, a line break in a name, a negative seq, a time not ending in Z or not a time at all.
    row("empty name", ValidWith(R"j("from":"Ilse")j", R"j("from":"")j"), false, Rejection::BadValue);
    row("name too long", ValidWith(R"j("from":"Ilse")j", "\"from\":\"" + std::string(65, 'n') + "\""), false,
        Rejection::BadValue);
    row("name with a line break", ValidWith(R"j("from":"Ilse")j", R"j("from":"Il\nse")j"), false,
        Rejection::BadValue);
    row("negative seq", ValidWith(R"j("seq":7)j", R"j("seq":-7)j"), false, Rejection::BadValue);
    row("local time", ValidWith("02Z", "02+02:00"), false, Rejection::BadValue);
    row("time as words", ValidWith("2026-12-13T15:40:02Z", "yesterday"), false, Rejection::BadValue);
    // Faces of 7 and of 0 are both refused, while 2, 3 and 4 are taken.
    row("face 7", ValidWith("[3,4,2]", "[3,7,2]"), false, Rejection::BadValue);
    row("face 0", ValidWith("[3,4,2]", "[0]"), false, Rejection::BadValue);
    std::string many = "[1";
    // Starting with one die and adding kMaxTableDice more gives kMaxTableDice + 1, one over the
    // most allowed.
    for (std::size_t i = 0; i < kMaxTableDice; ++i) many += ",1";
    row("more than the most dice", ValidWith("[3,4,2]", many + "]"), false, Rejection::BadValue);
    // The largest unsigned 64-bit value does not fit a signed 64-bit roll; it is expected as
    // BadValue, not WrongType.
    row("huge roll", ValidWith(R"j("roll":9)j", R"j("roll":18446744073709551615)j"), false,
        Rejection::BadValue);
    // Each tool's roll within what its rules can give.
    row("check rolls 3", ValidWith(R"j("roll":9)j", R"j("roll":3)j"), true);
    row("check rolls 18", ValidWith(R"j("roll":9)j", R"j("roll":18)j"), true);
    // With 3 and 18 taken just above, 2 and 19 sit one past each end, so a check's roll is held to
    // 3 through 18 inclusive; far-off values are refused the same way.
    row("check rolls 2", ValidWith(R"j("roll":9)j", R"j("roll":2)j"), false, Rejection::BadValue);
    row("check rolls 19", ValidWith(R"j("roll":9)j", R"j("roll":19)j"), false, Rejection::BadValue);
    row("check rolls -1e9", ValidWith(R"j("roll":9)j", R"j("roll":-1000000000)j"), false,
        Rejection::BadValue);
    // The roll tool with a roll of 1 is taken; the inputs change with the tool here too.
    row("roll tool rolls 1",
        ValidWith(R"j("tool":"check","inputs":"Skill 12","roll":9)j",
                  R"j("tool":"roll","inputs":"1d","roll":1)j"),
        true);
    // Only the tool changes, yet a contest carrying the check's single roll of 9 is refused as
    // BadValue, so which roll counts as possible depends on the tool.
    row("a contest's one number", ValidWith(R"j("tool":"check")j", R"j("tool":"contest")j"), false,
        Rejection::BadValue);
    // These three rows bound other and damage by the signed 32-bit range: -2147483648 is taken for
    // other, while 2147483648 for other and -2147483649 for damage each lie one past an end and
    // are refused.
    row("other dice, a line's lowest total",
        ValidWith(R"j("tool":"check","inputs":"Skill 12","roll":9)j",
                  R"j("tool":"other","inputs":"1d-2147483648","roll":-2147483648)j"),
        true);
    row("other dice beyond 32 bits",
        ValidWith(R"j("tool":"check","inputs":"Skill 12","roll":9)j",
                  R"j("tool":"other","inputs":"1d","roll":2147483648)j"),
        false, Rejection::BadValue);
    row("damage beyond 32 bits",
        ValidWith(R"j("tool":"check","inputs":"Skill 12","roll":9)j",
                  R"j("tool":"damage","inputs":"1d","roll":-2147483649)j"),
        false, Rejection::BadValue);
    // Calendar fields are checked, not just the shape: month 13, day 0, hour 24 and minute 60 are
    // refused, while second 60 is taken as a leap second.
    row("month 13", ValidWith("2026-12-13", "2026-13-13"), false, Rejection::BadValue);
    row("day 0", ValidWith("2026-12-13", "2026-12-00"), false, Rejection::BadValue);
    row("hour 24", ValidWith("T15:40", "T24:40"), false, Rejection::BadValue);
    row("minute 60", ValidWith("T15:40", "T15:60"), false, Rejection::BadValue);
    row("a leap second", ValidWith("40:02Z", "40:60Z"), true);
    row("control character", ValidWith("Skill 12", R"j(Skill\u001b[31m12)j"), false, Rejection::BadValue);
    row("NUL", ValidWith("Skill 12", R"j(Skill\u000012)j"), false, Rejection::BadValue);
  }

  void reader() {
    QFETCH(QByteArray, message);
    QFETCH(bool, taken);
    QFETCH(Rejection, why);
    // toStdString keeps every byte of the data, so NUL and invalid UTF-8 reach the reader as
    // written.
    const TableRowRead read = ReadTableRow(message.toStdString());
    QCOMPARE(read.row.has_value(), taken);
    // The reason is only compared when nothing was taken.
    if (!taken) QCOMPARE(read.rejection, why);
  }

  // The version-2 reader sorts messages by their kind field; the kind column is compared only for
  // taken messages, so refused rows fill it with Row.
  void messageReader_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<Rejection>("why");
    const auto row = [](const char* name, const std::string& message, bool taken, MessageKind kind,
                        Rejection why = Rejection::NotJson) {
      QTest::newRow(name) << QByteArray::fromStdString(message) << taken << kind << why;
    };
    // Version2 turns kValid into the same row inside a version-2 message of kind row.
    row("a row", Version2(kValid), true, MessageKind::Row);
    // The writer asked for version 2 produces what this reader takes.
    row("a row written", WriteTableRow(Sample(), kTableWireVersion2), true, MessageKind::Row);
    row("a greeting", WriteHelloMessage(), true, MessageKind::Hello);
    row("a roster", kRoster, true, MessageKind::Roster);
    row("a roster written", WriteRosterMessage({{{"gm", "GM"}, {"seat1", "Ilse"}}}), true,
        MessageKind::Roster);
    // A roster with no seats is still a roster.
    row("an empty roster", R"j({"v":2,"kind":"roster","seats":[]})j", true, MessageKind::Roster);

    // ReadTableMessage refuses version 1, the converse of ReadTableRow refusing version 2 above.
    row("version 1", kValid, false, MessageKind::Row, Rejection::BadVersion);
    row("version 3", R"j({"v":3,"kind":"hello"})j", false, MessageKind::Row, Rejection::BadVersion);
    row("no kind", R"j({"v":2})j", false, MessageKind::Row, Rejection::MissingField);
    row("kind a number", R"j({"v":2,"kind":1})j", false, MessageKind::Row, Rejection::WrongType);
    row("unknown kind", R"j({"v":2,"kind":"command"})j", false, MessageKind::Row, Rejection::UnknownKind);
    // As with row fields, a repeated key is UnknownField.
    row("kind twice", R"j({"v":2,"kind":"hello","kind":"roster"})j", false, MessageKind::Row,
        Rejection::UnknownField);
    // The message also carries the unknown field x, yet the expected reason is TooLarge.
    row("too large",
        std::string("{\"v\":2,\"kind\":\"hello\",\"x\":\"") + std::string(kMaxTableRowBytes, 'a') + "\"}",
        false, MessageKind::Row, Rejection::TooLarge);
    // A row inside a version-2 message meets the same field checks as a version-1 row: face 9 is
    // BadValue, an extra field UnknownField.
    row("a row with a bad face", Version2(ValidWith("[3,4,2]", "[3,4,9]")), false, MessageKind::Row,
        Rejection::BadValue);
    row("a row with a field too many",
        Version2(ValidWith(R"j("secret":false)j", R"j("secret":false,"x":1)j")), false, MessageKind::Row,
        Rejection::UnknownField);
    // A greeting carries nothing but v and kind.
    row("a greeting with more", R"j({"v":2,"kind":"hello","name":"GM"})j", false, MessageKind::Row,
        Rejection::UnknownField);
    row("roster without seats", R"j({"v":2,"kind":"roster"})j", false, MessageKind::Row,
        Rejection::MissingField);
    // Wrapping the seat list in an object under a and closing it with the appended brace keeps the
    // JSON sound, so only the type of seats is wrong.
    row("roster seats not a list", RosterWith(R"j("seats":[)j", R"j("seats":{"a":[)j") + "}", false,
        MessageKind::Row, Rejection::WrongType);
    row("roster seat a text", R"j({"v":2,"kind":"roster","seats":["gm"]})j", false, MessageKind::Row,
        Rejection::WrongType);
    row("roster seat with more", RosterWith(R"j("name":"GM")j", R"j("name":"GM","gm":true)j"), false,
        MessageKind::Row, Rejection::UnknownField);
    row("roster seat without name", RosterWith(R"j(,"name":"GM")j", ""), false, MessageKind::Row,
        Rejection::MissingField);
    row("roster name a number", RosterWith(R"j("name":"GM")j", R"j("name":7)j"), false, MessageKind::Row,
        Rejection::WrongType);
    // A seat login becomes a topic level in SeatTopic, and one holding a slash and a plus is
    // refused as BadValue.
    row("roster login with a wildcard", RosterWith(R"j("seat":"seat1")j", "\"seat\":\"seat/+\""), false,
        MessageKind::Row, Rejection::BadValue);
    row("roster name with a control", RosterWith(R"j("name":"Ilse")j", "\"name\":\"Il\\u0007se\""), false,
        MessageKind::Row, Rejection::BadValue);
    // Logins and names must each be unique within a roster: turning Ilse's login into gm, or her
    // name into GM, repeats the first seat's.
    row("roster login twice", RosterWith(R"j("seat":"seat1")j", R"j("seat":"gm")j"), false, MessageKind::Row,
        Rejection::BadValue);
    row("roster name twice", RosterWith(R"j("name":"Ilse")j", R"j("name":"GM")j"), false, MessageKind::Row,
        Rejection::BadValue);
    std::string crowded = R"j({"v":2,"kind":"roster","seats":[)j";
    // The loop runs kMaxRosterSeats + 1 times with distinct logins and names, so only the count is
    // over.
    for (std::size_t i = 0; i <= kMaxRosterSeats; ++i)
      crowded += (i > 0 ? "," : "") + std::string("{\"seat\":\"s") + std::to_string(i) + "\",\"name\":\"n" +
                 std::to_string(i) + "\"}";
    row("roster too many seats", crowded + "]}", false, MessageKind::Row, Rejection::BadValue);
  }

  void messageReader() {
    QFETCH(QByteArray, message);
    QFETCH(bool, taken);
    QFETCH(MessageKind, kind);
    QFETCH(Rejection, why);
    // ReadTableMessage reports whether it took the message as a flag, beside its kind and reason.
    const TableMessageRead read = ReadTableMessage(message.toStdString());
    QCOMPARE(read.taken, taken);
    if (taken) QCOMPARE(read.kind, kind);
    if (!taken) QCOMPARE(read.rejection, why);
  }

  void topics_sayWhoSent() {
    // SeatTopic builds tavu/<table>/seat/<login>/<name>; an empty login becomes _, and each /, +
    // and # in the name becomes _, so A/B+# turns into A_B__ and cannot add levels or wildcards.
    QCOMPARE(SeatTopic("friday", "seat1", "Ilse"), std::string("tavu/friday/seat/seat1/Ilse"));
    QCOMPARE(SeatTopic("friday", "", "A/B+#"), std::string("tavu/friday/seat/_/A_B__"));
    const TableTopic seat = ParseTableTopic("friday", "tavu/friday/seat/seat1/Ilse");
    QCOMPARE(seat.kind, TopicKind::Seat);
    QCOMPARE(seat.seat, std::string("seat1"));
    QCOMPARE(seat.name, std::string("Ilse"));
    QCOMPARE(ParseTableTopic("friday", "tavu/friday/gm").kind, TopicKind::GameMaster);
    QCOMPARE(ParseTableTopic("friday", "tavu/friday/rolls").kind, TopicKind::Rows);
    // A seat topic needs exactly a login and a name after seat: one level fewer or more is Other.
    QCOMPARE(ParseTableTopic("friday", "tavu/friday/seat/seat1").kind, TopicKind::Other);
    QCOMPARE(ParseTableTopic("friday", "tavu/friday/seat/seat1/Ilse/more").kind, TopicKind::Other);
    // The table name must match whole, so neither fridays against friday nor friday against fri
    // counts.
    QCOMPARE(ParseTableTopic("friday", "tavu/fridays/gm").kind, TopicKind::Other);
    QCOMPARE(ParseTableTopic("fri", "tavu/friday/gm").kind, TopicKind::Other);
  }

  void inbox_namesSeatsByTheirTopic_andTheRoster() {
    // The inbox is made with its own shown name and its own seat login; the third argument to
    // TakeFrom rises with each call.
    TableInbox inbox("GM", "gm");
    const TableTopic ilse = ParseTableTopic("friday", "tavu/friday/seat/seat1/Ilse");
    const TableTopic bruno = ParseTableTopic("friday", "tavu/friday/seat/seat2/Bruno");
    const TableTopic brunoAsIlse = ParseTableTopic("friday", "tavu/friday/seat/seat2/Ilse");
    const TableTopic gm = ParseTableTopic("friday", "tavu/friday/gm");
    const TableTopic own = ParseTableTopic("friday", "tavu/friday/seat/gm/GM");
    const std::string ilseRow = Version2(kValid);
    const std::string brunoRow = Version2(ValidWith(R"j("from":"Ilse")j", R"j("from":"Bruno")j"));
    // Before a roster: the name must be the topic's, and is not checked.
    std::optional<TakenMessage> taken = inbox.TakeFrom(ilse, ilseRow, 0);
    // Before any roster a seat's row is taken when its from matches the name in its topic, and is
    // marked as not checked against a roster.
    QVERIFY(taken && !taken->checked);
    // Bruno's topic carrying Ilse's name is refused as WrongSender.
    QVERIFY(!inbox.TakeFrom(bruno, ilseRow, 1));
    QCOMPARE(inbox.Dropped().Of(Rejection::WrongSender), std::size_t(1));
    // The own topic is recognised by the seat gm and the name GM given to the inbox, and its row
    // is not taken.
    QVERIFY(!inbox.TakeFrom(own, Version2(ValidWith(R"j("from":"Ilse")j", R"j("from":"GM")j")), 1));
    QCOMPARE(inbox.Dropped().Total(), std::size_t(1));  // our own row is no refusal
    // A roster only from the game master's topic; rows only from seats.
    QVERIFY(!inbox.TakeFrom(ilse, kRoster, 2));
    // Ilse sending a roster and the gm topic sending a row are both WrongSender, bringing the
    // count from 1 to 3.
    QVERIFY(!inbox.TakeFrom(gm, ilseRow, 2));
    QCOMPARE(inbox.Dropped().Of(Rejection::WrongSender), std::size_t(3));
    QVERIFY(!inbox.Roster());
    // Taking the roster from the gm topic makes Roster() available to the checks that follow.
    taken = inbox.TakeFrom(gm, kRoster, 3);
    QVERIFY(taken && taken->kind == MessageKind::Roster && inbox.Roster());
    // With it: a seat it lacks, and a login under another's name, are dropped.
    QVERIFY(!inbox.TakeFrom(bruno, brunoRow, 4));
    // seat2 is not in the roster, and seat2 claiming Ilse does not match her seat1; both count as
    // WrongSender, 3 to 5. Ilse's seq 7 was already taken, so seq 8 keeps this from being a
    // duplicate instead.
    QVERIFY(!inbox.TakeFrom(brunoAsIlse, Version2(ValidWith(R"j("seq":7)j", R"j("seq":8)j")), 4));
    QCOMPARE(inbox.Dropped().Of(Rejection::WrongSender), std::size_t(5));
    // Ilse's row from her own seat, with a fresh seq 9, is taken, now marked as checked and with
    // the seat filled in.
    taken = inbox.TakeFrom(ilse, Version2(ValidWith(R"j("seq":7)j", R"j("seq":9)j")), 5);
    QVERIFY(taken && taken->checked && taken->seat == "seat1");
    // A version-1 row is taken as it always was, never checked.
    taken = inbox.TakeFrom(ParseTableTopic("friday", "tavu/friday/rolls"), kValid, 6);
    // A version-1 row on the rolls topic is taken unchecked even with a roster held; the same row
    // on an unknown topic is refused.
    QVERIFY(taken && !taken->checked);
    QVERIFY(!inbox.TakeFrom(ParseTableTopic("friday", "tavu/friday/elsewhere"), kValid, 6));
    // A greeting from a seat is taken as Hello.
    QVERIFY(inbox.TakeFrom(ilse, WriteHelloMessage(), 7)->kind == MessageKind::Hello);
  }

  void seatBook_readsWhatItWrites_andRefusesTheUnsound_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("sound");
    // A sound book: the game master's password, seats each with a shown name, login and password,
    // and a secret flag.
    const std::string good =
        R"j({"gm":"abc23","seats":[{"name":"Ilse","login":"seat1","password":"x2y3"}],"secret":true})j";
    const auto with = [&good](const std::string& from, const std::string& to) {
      std::string text = good;
      return QByteArray::fromStdString(text.replace(text.find(from), from.size(), to));
    };
    QTest::newRow("sound") << QByteArray::fromStdString(good) << true;
    // Every row after the first breaks the good book in one place: an extra field, the secret flag
    // missing, a colon in a password, an empty game master password, a seat given the login gm or
    // one with a wildcard, a control character in a name, or one login used twice.
    QTest::newRow("not JSON") << QByteArray("gm=abc") << false;
    QTest::newRow("a field too many") << with(R"j("secret":true)j", R"j("secret":true,"x":1)j") << false;
    QTest::newRow("no secret") << with(R"j(,"secret":true)j", "") << false;
    QTest::newRow("password with a colon") << with("x2y3", "x2:y3") << false;
    QTest::newRow("empty password") << with(R"j("gm":"abc23")j", R"j("gm":"")j") << false;
    QTest::newRow("login not a seat's") << with("seat1", "gm") << false;
    QTest::newRow("login with a wildcard") << with("seat1", "seat#") << false;
    QTest::newRow("name with a control") << with("Ilse", "Il\\u0001se") << false;
    // Appends a second seat, Bruno, that reuses the login seat1.
    QTest::newRow("one login twice") << with("}]",
                                             R"j(},{"name":"Bruno","login":"seat1","password":"abc"}])j")
                                     << false;
    // One byte more than kMaxSeatBookBytes.
    QTest::newRow("too large") << QByteArray(static_cast<int>(kMaxSeatBookBytes) + 1, ' ') << false;
  }

  void seatBook_readsWhatItWrites_andRefusesTheUnsound() {
    QFETCH(QByteArray, text);
    QFETCH(bool, sound);
    const std::optional<SeatBook> book = ReadSeatBook(text.toStdString());
    QCOMPARE(book.has_value(), sound);
    // Every book that reads is written and read again, and must come out equal.
    if (book) QCOMPARE(ReadSeatBook(WriteSeatBook(*book)), book);
  }

  void seatBook_givesNewLogins_andItsAccessList() {
    SeatBook book;
    book.gameMasterPassword = "abc";
    // An empty book starts at seat1.
    QCOMPARE(book.NextLogin(), std::string("seat1"));
    book.seats = {{"Ilse", "seat1", "p1"}, {"Bruno", "seat4", "p2"}};
    // The next login is one past the highest number in use, seat5 after seat4, not the gap at
    // seat2.
    QCOMPARE(book.NextLogin(), std::string("seat5"));
    // MayAdd refuses a name already seated, the game master's own name and the empty name.
    QVERIFY(book.MayAdd("Carla", "GM"));
    QVERIFY(!book.MayAdd("Ilse", "GM"));
    QVERIFY(!book.MayAdd("GM", "GM"));
    QVERIFY(!book.MayAdd("", "GM"));
    // The roster puts the game master first, under the login gm and the name given.
    QCOMPARE(book.RosterOf("GM").seats.front(), (RosterSeat{"gm", "GM"}));
    const std::string list = BrokerAccessList("my table", book);
    // A seat may read every topic of the table and write only beneath its own seat topic; the
    // table name is used as given, space included.
    QVERIFY(list.find("user seat4\ntopic read tavu/my table/#\ntopic write tavu/my table/seat/seat4/#\n") !=
            std::string::npos);
    // The gm topic, the only one the inbox takes a roster from, is writable through the list.
    QVERIFY(list.find("topic write tavu/my table/gm\n") != std::string::npos);
    // The total line count is pinned, so adding or dropping any line of the list fails here.
    QCOMPARE(std::count(list.begin(), list.end(), '\n'), std::ptrdiff_t(4 + 3 + 1 + 3 + 1));
  }

  void floodGate_dropsBeyondFiftyASecondFromOneName() {
    FloodGate gate;
    for (std::size_t i = 0; i < FloodGate::kLimit; ++i)
      QVERIFY(gate.Pass("Ilse", 1000 + static_cast<std::int64_t>(i)));
    // The next one, at 1100, is over the limit.
    QVERIFY(!gate.Pass("Ilse", 1100));
    QVERIFY(gate.Pass("GM", 1100));  // others are still heard
    // 1999 is still less than a second after the first message at 1000, so Ilse stays refused; at
    // 3000 she passes.
    QVERIFY(!gate.Pass("Ilse", 1999));
    // A second after the burst the name is heard again.
    QVERIFY(gate.Pass("Ilse", 3000));
  }

  void floodGate_newNamesAreCappedEachMinute() {
    FloodGate gate;
    for (std::size_t i = 0; i < FloodGate::kNewNamesLimit; ++i)
      QVERIFY(gate.Pass("n" + std::to_string(i), 10 + static_cast<std::int64_t>(i) * 100));
    // A name not heard before is refused at 20000.
    QVERIFY(!gate.Pass("one more", 20'000));
    QVERIFY(gate.Pass("n0", 20'000));  // names already heard still are
    // At 10 + kNewNamesWindowMs, one window after the first new name, a new name passes again.
    QVERIFY(gate.Pass("one more", 10 + FloodGate::kNewNamesWindowMs));
  }

  void floodGate_capsAllNamesTogether() {
    FloodGate gate;
    // All 200 messages come at the same millisecond, 40 from each of five names, so only the
    // shared cap can stop them.
    std::size_t passed = 0;
    // Five names, each within its own limit, together over the limit of all.
    for (std::size_t i = 0; i < 5 * 40; ++i) passed += gate.Pass("n" + std::to_string(i % 5), 1000) ? 1 : 0;
    // Exactly kAllLimit pass and the rest are refused.
    QCOMPARE(passed, FloodGate::kAllLimit);
    // A second later the shared cap has room again.
    QVERIFY(gate.Pass("n1", 2000));
  }

  void seenRows_takeEachNumberOnce_andHoldByTime() {
    SeenRows seen;
    // FirstTime takes a name, a seq and the time.
    QVERIFY(seen.FirstTime("Ilse", 5, 0));
    QVERIFY(seen.FirstTime("Ilse", 3, 0));  // late, but new
    // The memory is per number, not a highest-seen mark: 3 after 5 is new while 5 again is not,
    // and the same number from another name is new.
    QVERIFY(!seen.FirstTime("Ilse", 5, 0));
    QVERIFY(seen.FirstTime("GM", 5, 0));
    // A flood of names makes no one forget.
    for (int i = 0; i < 5000; ++i) seen.FirstTime("p" + std::to_string(i), 1, 1000);
    // After 5000 other names pass through, Ilse's 5 is still known.
    QVERIFY(!seen.FirstTime("Ilse", 5, 2000));
    // Long after, a replay is still known, by the floor the forgotten numbers left...
    const std::int64_t later = SeenRows::kMemoryMs + 5000;
    // Past kMemoryMs the remembered numbers are dropped but leave a floor: 6 is new, while 5 and 4
    // fall below it and are refused, though 4 was never seen.
    QVERIFY(seen.FirstTime("Ilse", 6, later));
    QVERIFY(!seen.FirstTime("Ilse", 5, later + 1));
    QVERIFY(!seen.FirstTime("Ilse", 4, later + 1));
    // 7 lies above the floor and is new; this call at later + 1 is Ilse's last, so the final call
    // comes exactly kNameMemoryMs after it, and a silence of that length is enough for 5 to be new
    // again.
    QVERIFY(seen.FirstTime("Ilse", 7, later + 1));
    // ...until the sender has been silent for the whole memory of names.
    QVERIFY(seen.FirstTime("Ilse", 5, later + SeenRows::kNameMemoryMs + 1));
  }

  void tableTopicName_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("allowed");
    // Spaces and letters beyond ASCII are allowed in a table name.
    QTest::newRow("plain") << QByteArray("friday") << true;
    QTest::newRow("spaces and letters") << QByteArray("Die Runde am Freitag ä") << true;
    // The topic wildcards + and # and the level separator / are refused anywhere in the name, as
    // are line breaks, tabs, NUL, the empty name and 65 bytes.
    QTest::newRow("plus") << QByteArray("+") << false;
    QTest::newRow("hash") << QByteArray("#") << false;
    QTest::newRow("slash") << QByteArray("friday/rolls") << false;
    QTest::newRow("plus inside") << QByteArray("a+b") << false;
    QTest::newRow("line break") << QByteArray("fri\nday") << false;
    QTest::newRow("tab") << QByteArray("fri\tday") << false;
    // The explicit length keeps the NUL and what follows; without it the array would end at fri.
    QTest::newRow("NUL") << QByteArray("fri\0day", 7) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("too long") << QByteArray(65, 't') << false;
  }

  void tableTopicName() {
    QFETCH(QByteArray, name);
    QFETCH(bool, allowed);
    // IsTableTopicName works on the UTF-8 bytes of the name.
    QCOMPARE(IsTableTopicName(name.toStdString()), allowed);
  }

  void formatCharacters_areNeutralised_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // U+FFFD, the Unicode replacement character, which each neutralised character becomes.
    const QString standIn(QChar(0xFFFD));
    QTest::newRow("plain") << QStringLiteral("Ilse") << QStringLiteral("Ilse");
    // Bidirectional overrides, marks and isolates, the zero-width space, the byte-order mark and
    // tag characters each become one U+FFFD, keeping the text around them.
    QTest::newRow("right-to-left override") << QStringLiteral("\u202EMG") << standIn + QStringLiteral("MG");
    QTest::newRow("right-to-left mark")
        << QStringLiteral("G\u200FM") << QStringLiteral("G") + standIn + QStringLiteral("M");
    QTest::newRow("isolates") << QStringLiteral("\u2067GM\u2069") << standIn + QStringLiteral("GM") + standIn;
    QTest::newRow("zero-width space")
        << QStringLiteral("G\u200BM") << QStringLiteral("G") + standIn + QStringLiteral("M");
    QTest::newRow("byte-order mark") << QStringLiteral("\uFEFFGM") << standIn + QStringLiteral("GM");
    // The tag character lies beyond 16 bits and takes two UTF-16 units, yet becomes a single
    // replacement, so the work is per code point.
    QTest::newRow("tag characters") << QString::fromUcs4(U"GM\U000E0041") << QStringLiteral("GM") + standIn;
    // The zero-width joiner stays, so emoji sequences built with it are kept whole.
    QTest::newRow("joiners stay") << QString::fromUcs4(U"\U0001F469\u200D\U0001F52C")
                                  << QString::fromUcs4(U"\U0001F469\u200D\U0001F52C");
    // Letters of other scripts, right-to-left Hebrew included, are untouched; only format
    // characters are replaced.
    QTest::newRow("other scripts stay") << QStringLiteral("Ärger עברית") << QStringLiteral("Ärger עברית");
  }

  void formatCharacters_areNeutralised() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // The text goes through UTF-8 both ways, as the function takes and returns std::string.
    QCOMPARE(QString::fromStdString(NeutraliseFormatCharacters(text.toStdString())), shown);
  }

  void inbox_countsRefusalsAndSkipsOwnRows() {
    // Made with the own name only; Take reads version-1 messages with the time as its second
    // argument.
    TableInbox inbox("GM");
    QVERIFY(inbox.Take(kValid, 0).has_value());
    // The same seq from the same name is a Duplicate.
    QVERIFY(!inbox.Take(kValid, 1).has_value());  // the broker's second delivery
    QVERIFY(!inbox.Take("nonsense", 2).has_value());
    // The row under the inbox's own name GM is not taken.
    QVERIFY(!inbox.Take(ValidWith(R"j("from":"Ilse")j", R"j("from":"GM")j"), 3).has_value());
    QCOMPARE(inbox.Dropped().Of(Rejection::Duplicate), std::size_t(1));
    QCOMPARE(inbox.Dropped().Of(Rejection::NotJson), std::size_t(1));
    QCOMPARE(inbox.Dropped().Total(), std::size_t(2));  // our own row is no refusal
    for (int i = 0; i < 60; ++i)
      inbox.Take(ValidWith(R"j("seq":7)j", "\"seq\":" + std::to_string(100 + i)), 5000);
    QCOMPARE(inbox.Dropped().Of(Rejection::Flood), std::size_t(10));
    // Copies sent again after a reconnection are duplicates, and leave the gate alone.
    for (int i = 0; i < 60; ++i)
      inbox.Take(ValidWith(R"j("seq":7)j", "\"seq\":" + std::to_string(100 + i)), 7000);
    // At 7000 the 50 that passed come back as duplicates, 1 + 50; the 10 flooded ones do not count
    // as duplicates, so they were not marked as seen.
    QCOMPARE(inbox.Dropped().Of(Rejection::Duplicate), std::size_t(1 + 50));
    // One more fresh row at 7000 is still taken, so the 50 duplicates did not use up Ilse's
    // allowance at the gate.
    QVERIFY(inbox.Take(ValidWith(R"j("seq":7)j", R"j("seq":500)j"), 7000).has_value());
    // A name that shows as another's is neutralised.
    const auto faked =
        inbox.Take(ValidWith(R"j("from":"Ilse","seq":7)j", R"j("from":"\u202eMG","seq":8)j"), 9000);
    // The name is the JSON escape for U+202E, the right-to-left override; the row is still taken,
    // but its name is neutralised.
    QVERIFY(faked.has_value());
    // The UTF-8 bytes of U+FFFD, then MG, so the override cannot make the name show as GM.
    QCOMPARE(faked->from, std::string("\xEF\xBF\xBDMG"));
  }

  void tableRowOf_sendsTheLogRow_secretOnesRedacted() {
    // A damage record: roll text 9, a verdict, its calculation, and a critical failure.
    const RollRecord record{
        "2026-12-13 16:40:02",          "Damage", "Skull, Cutting", "9", "Major wound", "(9 - 2) x 4 = 28",
        ResultCategory::CriticalFailure};
    // The stamp adds what the record lacks: sender, seq, UTC time, tool key, faces and the secret
    // flag.
    RowStamp stamp{"GM", 12, "2026-12-13T15:40:02Z", "damage", {3, 6}, false};
    const TableRow row = TableRowOf(record, stamp);
    // The roll text 9 becomes the number 9.
    QCOMPARE(row.roll, std::optional<std::int64_t>(9));
    // The verdict and the calculation are joined by one line break into result.
    QCOMPARE(row.result, std::string("Major wound\n(9 - 2) x 4 = 28"));
    // Categories go out as lower-case words joined by a hyphen.
    QCOMPARE(row.category, std::string("critical-failure"));
    QCOMPARE(row.dice, (std::vector<int>{3, 6}));

    stamp.secret = true;
    const TableRow secret = TableRowOf(record, stamp);
    // Redaction keeps the tool and the UTC time but empties inputs, result, dice and roll, and
    // sets the category to normal, so nothing of the roll leaves.
    QVERIFY(secret.secret);
    QCOMPARE(secret.tool, std::string("damage"));
    QCOMPARE(secret.time, stamp.utcTime);
    QVERIFY(secret.inputs.empty() && secret.result.empty() && secret.dice.empty() && !secret.roll);
    QCOMPARE(secret.category, std::string("normal"));

    RollRecord typed = record;
    typed.byHand = true;
    stamp.secret = false;
    // A typed roll is marked by hand when public and not when secret.
    QVERIFY(TableRowOf(typed, stamp).byHand);
    stamp.secret = true;
    QVERIFY(!TableRowOf(typed, stamp).byHand);

    // SingleNumber gives a value only for one whole integer, negative ones included; 12:9 gives
    // none.
    QCOMPARE(SingleNumber("12:9"), std::optional<std::int64_t>());
    QCOMPARE(SingleNumber("-3"), std::optional<std::int64_t>(-3));
  }

  void recordOfTableRow_showsThePeer_secretOnlyAsTheStandIn() {
    // The reader's own words: the tool's shown name, the local time, and the text shown for a
    // secret row.
    const PeerRowTexts texts{"Check", "2026-12-13 16:40:02", "The GM rolled in secret"};
    TableRow row = Sample();
    // RecordOfTableRow takes the sender from the row and the tool's shown name from the texts,
    // here Check for check.
    RollRecord record = RecordOfTableRow(row, texts);
    QCOMPARE(record.who, std::string("Ilse"));
    QCOMPARE(record.tool, std::string("Check"));
    // The roll shows the total, then the faces in brackets separated by spaces.
    QCOMPARE(record.roll, std::string("9 [3 4 2]"));
    QCOMPARE(record.verdict, row.result);
    QCOMPARE(record.category, ResultCategory::Success);
    QVERIFY(!record.byHand);
    // A row of typed faces says so in the reader's words, once.
    PeerRowTexts marked = texts;
    marked.byHandMark = "by hand";
    row.byHand = true;
    record = RecordOfTableRow(row, marked);
    QVERIFY(record.byHand);
    // The mark is joined to the inputs by a semicolon and a space.
    QCOMPARE(record.inputs, std::string("Skill 12; by hand"));
    row.inputs = "Skill 12; by hand";
    // Inputs already carrying the mark are not marked twice.
    QCOMPARE(RecordOfTableRow(row, marked).inputs, std::string("Skill 12; by hand"));
    row.inputs.clear();
    // Empty inputs get the mark alone, with no separator.
    QCOMPARE(RecordOfTableRow(row, marked).inputs, std::string("by hand"));
    // A hostile sender's secret row with content shows none of it.
    row.secret = true;
    // The verdict becomes the secret text and the category Normal, whatever the row said.
    record = RecordOfTableRow(row, texts);
    QCOMPARE(record.verdict, texts.secretText);
    QVERIFY(record.inputs.empty() && record.roll.empty());
    QCOMPARE(record.category, ResultCategory::Normal);
  }
};

QTEST_APPLESS_MAIN(TestTableRow)
#include "test_table_row.moc"
