// A hosted table's seats against the real broker: each seat's login, tried with
// mosquitto_sub and mosquitto_pub, publishes only under its own topic, never as another
// seat or the game master, never on another table, and reads neither $SYS nor another
// table; a row sent under one seat's login with another's name is dropped and counted;
// the names are said to be checked by the server. The seats' file is owner-only and is
// never written over when it cannot be read.
#include <signal.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "core/table/table_message.h"
#include "core/table/table_row_json.h"
#include "core/table/table_topic.h"
#include "support/test_broker.h"
#include "support/test_environment.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/table/broker_password_file.h"
#include "ui/table/seat_book_file.h"
#include "ui/table/table_host.h"
#include "ui/table/table_seat.h"
#include "ui/table/table_settings.h"

using namespace tavu;

namespace {

constexpr int kConnectMs = 15000;

// Listens on port 0 so the system picks an unused local port, and returns that number. The probe
// closes when it goes out of scope, which leaves the port free for the host to bind.
int FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// The game master and two seats, Ilse (seat1) and Bruno (seat2).
SeatBook Book() {
  // The same book starts the host, supplies the game master's roster and is the expected content
  // of the saved file, so the passwords in kGm, kIlse and kBruno must match these.
  SeatBook book;
  book.gameMasterPassword = "gmsecret1";
  book.seats = {{"Ilse", "seat1", "ilsepass1"}, {"Bruno", "seat2", "brunopass2"}};
  return book;
}

// A broker user name and password, handed to the mosquitto command-line clients.
struct Login {
  QString user;
  QString password;
};

// Arguments shared by mosquitto_sub and mosquitto_pub: the local address, the given port, the
// login and QoS 1 (-q 1).
QStringList Credentials(int port, const Login& login) {
  return {QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
          QStringLiteral("-p"), QString::number(port),
          QStringLiteral("-u"), login.user,
          QStringLiteral("-P"), login.password,
          QStringLiteral("-q"), QStringLiteral("1")};
}

// A subscriber running under a login, reading `filter` for a few seconds.
class Watcher {
 public:
  // Starts mosquitto_sub with -v, which prints each message as topic, a space, then payload; that
  // is why the tests search for "topic payload". It also passes -W, so the client exits by itself
  // after `seconds`. The 700 ms wait lets the subscription settle before anything is published,
  // because messages sent without the retain flag would be missed.
  Watcher(int port, const Login& login, const QString& filter, int seconds = 4) : seconds_(seconds) {
    process_.start(
        QStringLiteral("mosquitto_sub"),
        Credentials(port, login) + QStringList{QStringLiteral("-v"), QStringLiteral("-W"),
                                               QString::number(seconds), QStringLiteral("-t"), filter});
    process_.waitForStarted();
    QTest::qWait(700);  // subscribed
  }
  // Kills the subscriber in case it is still running, so no client outlives its test.
  ~Watcher() {
    process_.kill();
    process_.waitForFinished();
  }
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;
  // Waits up to seconds_ + 2 seconds for the -W timeout to end the client, then returns everything
  // it printed. With the default of 4 seconds that is a 6000 ms wait.
  QString Seen() {
    process_.waitForFinished((seconds_ + 2) * 1000);
    return QString::fromUtf8(process_.readAllStandardOutput());
  }

 private:
  QProcess process_;
  int seconds_;
};

// Sends one message under a login and waits up to 5 s for mosquitto_pub to exit. Whether the
// broker accepted the message is judged only by what a Watcher sees.
void Publish(int port, const Login& login, const QString& topic, const QString& message) {
  QProcess pub;
  pub.start(
      QStringLiteral("mosquitto_pub"),
      Credentials(port, login) + QStringList{QStringLiteral("-t"), topic, QStringLiteral("-m"), message});
  pub.waitForFinished(5000);
}

// The first three logins follow Book(); the watcher's login exists only once initTestCase has
// appended it to the broker's files.
const Login kGm{QStringLiteral("gm"), QStringLiteral("gmsecret1")};
const Login kIlse{QStringLiteral("seat1"), QStringLiteral("ilsepass1")};
const Login kBruno{QStringLiteral("seat2"), QStringLiteral("brunopass2")};
const Login kWatcher{QStringLiteral("watcher"), QStringLiteral("watchpass3")};

// A Tavu at the hosted table.
struct Tavu {
  // Each Tavu has its own session, roll-log model and seat. session is declared before seat
  // because the seat is built from *session, and members are initialised in declaration order.
  std::unique_ptr<Session> session = test::MakeSession();
  RollLogModel log{{}, {}};
  TableSeat seat;
  explicit Tavu(const QString& folder) : seat(*session, folder) { session->RollLog().SetModel(&log); }
  // Members are destroyed in reverse order, so log goes before session. The session's pointer to
  // log is therefore cleared first.
  ~Tavu() { session->RollLog().SetModel(nullptr); }
  // Joins table "friday" over plain TCP on the local broker. A failing QVERIFY here returns only
  // from Join, not from the calling test.
  void Join(int port, const QString& name, const Login& login, bool gameMaster) {
    TableSettings settings;
    settings.server = QStringLiteral("127.0.0.1");
    settings.port = port;
    settings.tls = false;
    settings.user = login.user;
    settings.table = QStringLiteral("friday");
    settings.name = name;
    settings.gameMaster = gameMaster;
    QVERIFY(seat.Join(settings, login.password));
  }
  // True only while the seat's connection reports State::Online.
  bool Online() const { return seat.Connection().CurrentState() == TableConnection::State::Online; }
};

// Builds a version-2 wire row with the given sender name and sequence number; every other field is
// fixed. The tests use it to forge rows under a login other than the sender's.
QString Row(const std::string& from, std::uint64_t seq) {
  const TableRow row{from,      seq,  "2026-12-13T15:40:02Z", "check", "Skill 12", 9, {3, 4, 2}, "Success",
                     "success", false};
  return QString::fromStdString(WriteTableRow(row, kTableWireVersion2));
}

}  // namespace

class TestTableSeats : public QObject {
  Q_OBJECT

 private slots:
  // Skips the whole suite if the broker or either client program cannot be found.
  void initTestCase() {
    QStringList missing = test::TestBroker::MissingPrograms();
    for (const char* program : {"mosquitto_sub", "mosquitto_pub"})
      if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
        missing << QString::fromLatin1(program);
    if (!missing.isEmpty()) QSKIP(qPrintable(QStringLiteral("missing: ") + missing.join(QLatin1Char(' '))));
    // Starts the broker for table "friday" on the free port, with the book's logins.
    QVERIFY2(host_.Start(port_, QStringLiteral("friday"), Book()), qPrintable(host_.Problem()));
    // A watcher who reads everything, added beside the host's own logins, to see what
    // gets through to a topic no seat may read.
    QFile passwords(host_.Folder() + QStringLiteral("/passwords"));
    QFile access(host_.Folder() + QStringLiteral("/access"));
    QVERIFY(passwords.open(QIODevice::Append) && access.open(QIODevice::Append));
    passwords.write(BrokerPasswordLine(kWatcher.user, kWatcher.password));
    // The leading newline keeps this entry from running into the file's last line. The watcher may
    // read every topic, $SYS included.
    access.write("\nuser watcher\ntopic read #\ntopic read $SYS/#\n");
    passwords.close();
    access.close();
    // SIGHUP makes mosquitto reread its password and access files, so the watcher's login takes
    // effect without a restart. The 300 ms wait gives the reload time to finish.
    QCOMPARE(::kill(static_cast<pid_t>(host_.ProcessId()), SIGHUP), 0);
    QTest::qWait(300);
  }

  void accessList_holdsEachSeatToItsOwnTopic_data() {
    // The publisher column indexes the logins array built in the test below.
    QTest::addColumn<int>("publisher");  // 0 the game master, 1 Ilse, 2 Bruno
    QTest::addColumn<QString>("topic");
    QTest::addColumn<bool>("through");
    const auto row = [](const char* name, int publisher, const char* topic, bool through) {
      QTest::newRow(name) << publisher << QString::fromLatin1(topic) << through;
    };
    row("a seat under its own topic", 1, "tavu/friday/seat/seat1/Ilse", true);
    row("a seat under another seat's", 1, "tavu/friday/seat/seat2/Bruno", false);
    row("a seat as the game master", 1, "tavu/friday/gm", false);
    row("a seat on the version-1 topic", 1, "tavu/friday/rolls", false);
    row("a seat on the probe", 2, "tavu/friday/probe", false);
    row("a seat on another table", 1, "tavu/saturday/seat/seat1/Ilse", false);
    row("a seat outside any table", 2, "elsewhere", false);
    // The game master may publish on the gm topic and under its own seat name "gm", but not under
    // a player's seat or on another table.
    row("the game master as the game master", 0, "tavu/friday/gm", true);
    row("the game master under its own seat", 0, "tavu/friday/seat/gm/GM", true);
    row("the game master under a player's seat", 0, "tavu/friday/seat/seat1/Ilse", false);
    row("the game master on another table", 0, "tavu/saturday/gm", false);
  }

  void accessList_holdsEachSeatToItsOwnTopic() {
    QFETCH(int, publisher);
    QFETCH(QString, topic);
    QFETCH(bool, through);
    const Login logins[] = {kGm, kIlse, kBruno};
    // The watcher reads "#", so any message the broker accepts reaches it. If the message is
    // missing, the broker refused the publish.
    Watcher watcher(port_, kWatcher, QStringLiteral("#"));
    Publish(port_, logins[publisher], topic, QStringLiteral("knock"));
    const QString seen = watcher.Seen();
    // Matches the -v output line "topic knock" so that only this exact publish counts.
    QCOMPARE(seen.contains(topic + QStringLiteral(" knock")), through);
  }

  void accessList_letsSeatsReadTheirTableOnly_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<bool>("read");
    QTest::newRow("its own table") << QStringLiteral("tavu/friday/#") << QStringLiteral("tavu/friday/gm")
                                   << true;
    QTest::newRow("another table") << QStringLiteral("tavu/saturday/#") << QStringLiteral("tavu/saturday/gm")
                                   << false;
    QTest::newRow("everything") << QStringLiteral("#") << QStringLiteral("tavu/saturday/gm") << false;
  }

  // Bruno subscribes with each filter. The "everything" row checks that "#" still does not hand
  // him another table's topics.
  void accessList_letsSeatsReadTheirTableOnly() {
    QFETCH(QString, filter);
    QFETCH(QString, topic);
    QFETCH(bool, read);
    Watcher seat(port_, kBruno, filter);
    // Only the watcher may write anywhere: it stands in for anything that could be there.
    Publish(port_, kWatcher, topic, QStringLiteral("news"));
    // The game master publishes too, so a topic reaches the broker even if it would refuse the
    // watcher's write.
    Publish(port_, kGm, topic, QStringLiteral("news"));
    // " news" is the payload as -v prints it after the topic.
    QCOMPARE(seat.Seen().contains(QStringLiteral(" news")), read);
  }

  void accessList_hidesTheBrokersOwnTopics() {
    // The broker publishes its uptime every ten seconds.
    constexpr int kSysIntervalSeconds = 12;
    // Both subscribers run long enough to cover at least one uptime report.
    Watcher watcher(port_, kWatcher, QStringLiteral("$SYS/#"), kSysIntervalSeconds);
    Watcher seat(port_, kIlse, QStringLiteral("$SYS/#"), kSysIntervalSeconds);
    // Proves that $SYS traffic really exists, so the seat's empty output below means it was
    // refused rather than that nothing was sent.
    QVERIFY2(watcher.Seen().contains(QStringLiteral("$SYS/broker/uptime")), "the broker's own topics flow");
    QCOMPARE(seat.Seen(), QString());
  }

  void rowUnderAnotherSeatsName_isDroppedAndCounted() {
    Tavu gm(QStringLiteral("gm")), ilse(QStringLiteral("ilse"));
    gm.Join(port_, QStringLiteral("GM"), kGm, true);
    // Gives the game master's seat the roster of seat names from the book.
    gm.seat.SetRoster(Book().RosterOf("GM"));
    ilse.Join(port_, QStringLiteral("Ilse"), kIlse, false);
    QTRY_VERIFY_WITH_TIMEOUT(gm.Online() && ilse.Online(), kConnectMs);
    // Waits until Ilse's seat reports its names vouched before any forged row is sent.
    QTRY_VERIFY_WITH_TIMEOUT(ilse.seat.NamesVouched(), kConnectMs);

    // Bruno's login, Ilse's name: under his own topic, or with her name in the topic.
    Publish(port_, kBruno, QStringLiteral("tavu/friday/seat/seat2/Ilse"), Row("Ilse", 1));
    Publish(port_, kBruno, QStringLiteral("tavu/friday/seat/seat2/Bruno"), Row("Ilse", 2));
    QTRY_COMPARE_WITH_TIMEOUT(gm.seat.Dropped().Of(Rejection::WrongSender), std::size_t(2), kConnectMs);
    // Neither forged row reaches the game master's log.
    QCOMPARE(gm.log.rowCount(), 0);
    // Under his own name, his row is his.
    Publish(port_, kBruno, QStringLiteral("tavu/friday/seat/seat2/Bruno"), Row("Bruno", 3));
    QTRY_COMPARE_WITH_TIMEOUT(gm.log.rowCount(), 1, kConnectMs);
    QCOMPARE(gm.log.Record(0).who, std::string("Bruno"));
    // Ilse's seat dropped the same two rows and logged only Bruno's genuine one.
    QCOMPARE(ilse.seat.Dropped().Of(Rejection::WrongSender), std::size_t(2));
    QCOMPARE(ilse.log.rowCount(), 1);

    // Ilse's own roll reaches the game master under her name, checked.
    ilse.session->RollLog().Add(Tool::Check, {QStringLiteral("Check"),
                                              QStringLiteral("Skill 12"),
                                              QStringLiteral("9"),
                                              QStringLiteral("Success (+3)"),
                                              {},
                                              ResultCategory::Success});
    QTRY_COMPARE_WITH_TIMEOUT(gm.log.rowCount(), 2, kConnectMs);
    QCOMPARE(gm.log.Record(1).who, std::string("Ilse"));
    QVERIFY(gm.seat.NamesVouched());
  }

  void seatBookFile_isOwnerOnly_andNeverWrittenOverWhenUnreadable() {
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("Tavu.ini"));
    SeatBookFile file(settings);
    // Loading from a path where no file exists yet still succeeds and yields a non-empty game
    // master password.
    QVERIFY(file.Load());
    QVERIFY(!file.Book().gameMasterPassword.empty());
    QString problem;
    SeatBook book = Book();
    book.secret = true;
    QVERIFY2(file.Save(book, problem), qPrintable(problem));
    // Masks the group and other read bits; both must be clear.
    QCOMPARE(QFileInfo(file.Path()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
    SeatBookFile again(settings);
    QVERIFY(again.Load());
    QCOMPARE(again.Book(), book);

    // Appending "}" leaves the file unparsable. A snapshot is kept so the test can show that the
    // failed Save below leaves it byte-for-byte unchanged.
    QFile damaged(file.Path());
    QVERIFY(damaged.open(QIODevice::Append));
    damaged.write("}");
    damaged.close();
    const QByteArray kept = [&] {
      QFile read(file.Path());
      read.open(QIODevice::ReadOnly);
      return read.readAll();
    }();
    SeatBookFile broken(settings);
    QVERIFY(!broken.Load());
    // After a failed Load the file is reported not writable, and Save refuses to run.
    QVERIFY(!broken.Writable());
    QVERIFY(!broken.Save(Book(), problem));
    QFile read(file.Path());
    QVERIFY(read.open(QIODevice::ReadOnly));
    QCOMPARE(read.readAll(), kept);
  }

  void cleanupTestCase() { host_.Stop(); }

 private:
  // port_ is chosen when the test object is built, before initTestCase starts the host on it.
  TableHost host_{test::BuiltTexts()};
  int port_ = FreePort();
};

QTEST_MAIN(TestTableSeats)
#include "test_table_seats.moc"
