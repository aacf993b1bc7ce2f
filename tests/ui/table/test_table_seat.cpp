// Two Tavus at one table through a real mosquitto on the loopback (with a password file,
// and TLS with a certificate made for the run): a row of one reaches the other's log,
// once, named; a game master's secret row reaches the player only redacted; rows made
// while the broker is down, or while a player is away, arrive once when all are back; a
// wrong password is refused; the toolbar's mark follows the connection; a table hosted by
// Tavu's own broker takes its password and no other, and keeps it when hosted again.
// Hardening: a flood never pushes one's own rows out of the log or its file; a port
// refused, silent or of the other TLS kind is told within seconds with its reason; a
// broker killed mid-game loses nothing and duplicates nothing; retained messages and a
// window's opening roll never travel; a taken port and old folders of the host.
#include <mosquitto.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "core/table/flood_gate.h"
#include "core/table/table_record.h"
#include "core/table/table_row_json.h"
#include "core/text_ids.h"
#include "support/test_broker.h"
#include "support/test_environment.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/rolllog/roll_log_store.h"
#include "ui/table/table_host.h"
#include "ui/table/table_seat.h"
#include "ui/table/table_settings.h"

Q_DECLARE_METATYPE(tavu::TableConnection::Failure)

using namespace tavu;

namespace {

constexpr int kArrivalMs = 1000;  // a row reaches the other log within a second
constexpr int kConnectMs = 15000;

// One Tavu: a session, its roll log and its seat at the table.
struct Tavu {
  std::unique_ptr<Session> session = test::MakeSession();
  RollLogModel log{{}, {}};
  TableSeat seat;
  explicit Tavu(const QString& folder) : seat(*session, folder) { session->RollLog().SetModel(&log); }
  ~Tavu() { session->RollLog().SetModel(nullptr); }

  void Join(int port, const QString& name, bool gameMaster, bool tls = false,
            const QString& password = QString::fromLatin1(test::TestBroker::kPassword),
            const QString& user = QString::fromLatin1(test::TestBroker::kUser)) {
    TableSettings settings;
    settings.server = tls ? QStringLiteral("localhost") : QStringLiteral("127.0.0.1");
    settings.port = port;
    settings.tls = tls;
    settings.user = user;
    settings.table = QStringLiteral("friday");
    settings.name = name;
    settings.gameMaster = gameMaster;
    QVERIFY(seat.Join(settings, password));
  }
  bool Online() const { return seat.Connection().CurrentState() == TableConnection::State::Online; }
  void Roll(const char* verdict) {
    session->RollLog().Add(Tool::Check, {QStringLiteral("Check"),
                                         QStringLiteral("Skill 12"),
                                         QStringLiteral("9"),
                                         QString::fromLatin1(verdict),
                                         {},
                                         ResultCategory::Success});
  }
  int Rows() const { return log.rowCount(); }
  int RowsSaying(const std::string& verdict) const {
    return static_cast<int>(
        std::count_if(log.Log().begin(), log.Log().end(),
                      [&verdict](const RollRecord& row) { return row.verdict == verdict; }));
  }
  const RollRecord& Last() const { return log.Record(log.rowCount() - 1); }
};

// A hosted table's seats with the game master's alone.
SeatBook GameMasterBook() {
  SeatBook book;
  book.gameMasterPassword = NewTablePassword().toStdString();
  return book;
}

// A port nobody listens on now.
int FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// A peer's row as it travels, from `from` with row number `seq`.
QByteArray PeerRow(const std::string& from, std::uint64_t seq, const std::string& verdict,
                   const std::string& time = "2026-12-13T15:40:02Z") {
  TableRow row{from, seq, time, "check", "Skill 12", 9, {3, 4, 2}, verdict, "success", false};
  return QByteArray::fromStdString(WriteTableRow(row));
}

// Publishes to the table as another client would, retained or not, and waits a little so
// the broker has it.
bool PublishRaw(int port, const QByteArray& payload, bool retain) {
  mosquitto* client = mosquitto_new(nullptr, true, nullptr);
  mosquitto_username_pw_set(client, test::TestBroker::kUser, test::TestBroker::kPassword);
  bool ok = mosquitto_connect(client, "127.0.0.1", port, 10) == MOSQ_ERR_SUCCESS &&
            mosquitto_publish(client, nullptr, "tavu/friday/rolls", static_cast<int>(payload.size()),
                              payload.constData(), 1, retain) == MOSQ_ERR_SUCCESS;
  for (int i = 0; ok && i < 10; ++i) mosquitto_loop(client, 50, 1);
  mosquitto_disconnect(client);
  mosquitto_destroy(client);
  return ok;
}

// A broker without TLS, with the GM and Ilse at its table.
void SeatAtPlainTable(test::TestBroker& broker, Tavu& gm, Tavu& player) {
  QVERIFY2(broker.Start(false), qPrintable(broker.Problem()));
  gm.Join(broker.Port(), QStringLiteral("GM"), true);
  player.Join(broker.Port(), QStringLiteral("Ilse"), false);
  QTRY_VERIFY_WITH_TIMEOUT(gm.Online() && player.Online(), kConnectMs);
}

bool HasOwnRow(const RollLog& log, const std::string& verdict) {
  return std::any_of(log.begin(), log.end(),
                     [&verdict](const RollRecord& row) { return row.who.empty() && row.verdict == verdict; });
}

}  // namespace

class TestTableSeat : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QStringList missing = test::TestBroker::MissingPrograms();
    if (!missing.isEmpty()) QSKIP(qPrintable(QStringLiteral("missing: ") + missing.join(QLatin1Char(' '))));
  }

  void row_reachesTheOtherLogOnce_withItsName() {
    test::TestBroker broker;
    Tavu gm(QStringLiteral("gm")), player(QStringLiteral("player"));
    SeatAtPlainTable(broker, gm, player);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(gm.session->Table().CurrentMark(), TableLink::Mark::Online);

    player.Roll("Success (+3)");
    QTRY_COMPARE_WITH_TIMEOUT(gm.Rows(), 1, kArrivalMs);
    QCOMPARE(QString::fromStdString(gm.Last().who), QStringLiteral("Ilse"));
    QCOMPARE(gm.Last().verdict, std::string("Success (+3)"));
    QCOMPARE(gm.Last().inputs, std::string("Skill 12"));
    QCOMPARE(gm.Last().tool, std::string("Check"));
    QTest::qWait(300);
    QCOMPARE(gm.Rows(), 1);
    QCOMPARE(player.Rows(), 1);  // its own row, not a second copy from the broker
    QVERIFY(player.Last().who.empty());
  }

  void secretRow_reachesThePlayerRedacted() {
    test::TestBroker broker;
    Tavu gm(QStringLiteral("gm")), player(QStringLiteral("player"));
    SeatAtPlainTable(broker, gm, player);
    if (QTest::currentTestFailed()) return;
    player.session->Table().SetSecret(true);
    QVERIFY(!player.session->Table().Secret());  // only a game master has the switch
    gm.session->Table().SetSecret(true);
    gm.Roll("Critical success!");
    QTRY_COMPARE_WITH_TIMEOUT(player.Rows(), 1, kArrivalMs);
    QCOMPARE(QString::fromStdString(player.Last().verdict), test::BuiltText(text::kTableSecretRow));
    QVERIFY(player.Last().inputs.empty());
    QVERIFY(player.Last().roll.empty());
    QCOMPARE(player.Last().tool, std::string("Check"));
    QCOMPARE(gm.Last().verdict, std::string("Critical success!"));  // the GM's log keeps it whole
  }

  void rowsMadeWhileAway_arriveOnce() {
    test::TestBroker broker;
    QVERIFY2(broker.Start(true), qPrintable(broker.Problem()));
    qputenv("SSL_CERT_FILE", broker.CaFile().toLocal8Bit());
    Tavu gm(QStringLiteral("gm")), player(QStringLiteral("player"));
    gm.Join(broker.Port(), QStringLiteral("GM"), true, true);
    player.Join(broker.Port(), QStringLiteral("Ilse"), false, true);
    QTRY_VERIFY_WITH_TIMEOUT(gm.Online() && player.Online(), kConnectMs);

    // The broker stops: a row waits in the player's outbox.
    QVERIFY(broker.Stop());
    QTRY_VERIFY_WITH_TIMEOUT(!player.Online() && !gm.Online(), kConnectMs);
    QCOMPARE(player.session->Table().CurrentMark(), TableLink::Mark::Offline);
    player.Roll("made while the broker was down");
    QVERIFY(broker.Restart());
    QTRY_COMPARE_WITH_TIMEOUT(gm.Rows(), 1, kConnectMs);
    QCOMPARE(gm.Last().verdict, std::string("made while the broker was down"));

    // The GM leaves; the broker keeps the player's rows for the GM's return.
    gm.seat.Leave();
    player.Roll("made while the GM was away");
    QTest::qWait(300);
    gm.Join(broker.Port(), QStringLiteral("GM"), true, true);
    QTRY_COMPARE_WITH_TIMEOUT(gm.Rows(), 2, kConnectMs);
    QCOMPARE(gm.Last().verdict, std::string("made while the GM was away"));
    QTest::qWait(1000);
    QCOMPARE(gm.Rows(), 2);  // nothing twice
    QCOMPARE(player.Rows(), 2);
  }

  void wrongPassword_isRefused() {
    test::TestBroker broker;
    QVERIFY2(broker.Start(false), qPrintable(broker.Problem()));
    Tavu player(QStringLiteral("player"));
    player.Join(broker.Port(), QStringLiteral("Ilse"), false, false, QStringLiteral("guess"));
    QTRY_COMPARE_WITH_TIMEOUT(player.seat.Connection().CurrentState(), TableConnection::State::Refused,
                              kConnectMs);
    QCOMPARE(player.session->Table().CurrentMark(), TableLink::Mark::Away);
  }

  void hostedTable_takesItsPasswordOnly() {
    TableHost host(test::BuiltTexts());
    const int port = FreePort();
    const SeatBook book = GameMasterBook();
    QVERIFY2(host.Start(port, QStringLiteral("friday"), book), qPrintable(host.Problem()));
    QVERIFY(host.Running());
    QVERIFY(
        QFileInfo(host.Folder() + QStringLiteral("/passwords")).permissions() ==
        (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser));
    const QString user = QString::fromLatin1(TableHost::kUser);
    Tavu gm(QStringLiteral("gm")), stranger(QStringLiteral("stranger"));
    gm.Join(port, QStringLiteral("GM"), true, false, host.Password(), user);
    stranger.Join(port, QStringLiteral("Eve"), false, false, NewTablePassword(), user);
    QTRY_VERIFY_WITH_TIMEOUT(gm.Online(), kConnectMs);
    QTRY_COMPARE_WITH_TIMEOUT(stranger.seat.Connection().CurrentState(), TableConnection::State::Refused,
                              kConnectMs);
    // Hosting again keeps the password, so the seated come back by themselves.
    const QString password = host.Password();
    host.Stop();
    QVERIFY(!host.Running());
    QTRY_VERIFY_WITH_TIMEOUT(!gm.Online(), kConnectMs);
    QVERIFY2(host.Start(port, QStringLiteral("friday"), book), qPrintable(host.Problem()));
    QCOMPARE(host.Password(), password);
    QTRY_VERIFY_WITH_TIMEOUT(gm.Online(), kConnectMs);
  }

  // 10,000 valid rows from 200 names, with the player's own rows among them: the log
  // is full, and every own row stays in it and in its file.
  void flood_leavesEveryOwnRowInTheLogAndItsFile() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("rolls.csv"));
    Tavu player(QStringLiteral("player"));
    RollLogStore store(&player.log, file);
    player.Join(FreePort(), QStringLiteral("Ilse"), false);
    constexpr int kNames = 200;
    constexpr int kRows = 10'000;
    int own = 0;
    for (int i = 0; i < kRows; ++i) {
      // Each name sends 50 rows over 2.5 s, one name after another: within every gate.
      const std::string from = "peer " + std::to_string(i / (kRows / kNames));
      player.seat.Take(PeerRow(from, static_cast<std::uint64_t>(i), "theirs"), std::int64_t{i} * 50);
      if (i % 100 == 0) player.Roll(("own " + std::to_string(own++)).c_str());
    }
    QCOMPARE(player.seat.Dropped().Total(), std::size_t(0));
    QCOMPARE(player.log.Log().Size(), RollLog::kCapacity);
    // A burst of the same names in one moment: the gates drop most of it.
    for (int i = 0; i < kRows; ++i)
      player.seat.Take(PeerRow("peer " + std::to_string(i % kNames), 100'000 + i, "burst"), 1'000'000);
    QVERIFY(player.seat.Dropped().Of(Rejection::Flood) >= std::size_t(kRows - FloodGate::kAllLimit));
    for (int n = 0; n < own; ++n) QVERIFY(HasOwnRow(player.log.Log(), "own " + std::to_string(n)));

    QVERIFY(store.Save());
    RollLogModel reread({}, {});
    RollLogStore again(&reread, file);
    again.Load();
    QCOMPARE(reread.Log().Size(), RollLog::kCapacity);
    for (int n = 0; n < own; ++n) QVERIFY(HasOwnRow(reread.Log(), "own " + std::to_string(n)));
  }

  void connectionError_isToldWithItsReason_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("tls");
    QTest::addColumn<TableConnection::Failure>("failure");
    QTest::addColumn<int>("reason");
    QTest::newRow("refused port") << "refused" << false << TableConnection::Failure::PortRefused
                                  << text::kTableReasonPortRefused;
    QTest::newRow("silent port") << "silent" << false << TableConnection::Failure::NoAnswer
                                 << text::kTableReasonNoAnswer;
    QTest::newRow("TLS to a plain broker") << "plain" << true << TableConnection::Failure::Tls << 0;
    QTest::newRow("plain to a TLS broker")
        << "tls" << false << TableConnection::Failure::ClosedEarly << text::kTableReasonClosedEarly;
  }

  void connectionError_isToldWithItsReason() {
    QFETCH(QString, where);
    QFETCH(bool, tls);
    QFETCH(TableConnection::Failure, failure);
    QFETCH(int, reason);
    test::TestBroker broker;
    QTcpServer silent;
    int port = FreePort();
    if (where == QStringLiteral("silent")) {
      QVERIFY(silent.listen(QHostAddress::LocalHost, 0));  // takes connections, never answers
      port = silent.serverPort();
    } else if (where != QStringLiteral("refused")) {
      QVERIFY2(broker.Start(where == QStringLiteral("tls")), qPrintable(broker.Problem()));
      port = broker.Port();
    }
    Tavu player(QStringLiteral("player"));
    QElapsedTimer told;
    told.start();
    player.Join(port, QStringLiteral("Ilse"), false, tls);
    QTRY_COMPARE_WITH_TIMEOUT(player.seat.Connection().CurrentState(), TableConnection::State::Unreachable,
                              TableConnection::kAnswerMs + 1000);
    QVERIFY(told.elapsed() <= TableConnection::kAnswerMs + 1000);
    QCOMPARE(player.seat.Connection().Why(), failure);
    QCOMPARE(player.session->Table().CurrentMark(), TableLink::Mark::Offline);
    const QString hint = player.session->Table().MarkHint();
    QCOMPARE(player.seat.Status(), hint);
    QVERIFY2(hint.contains(QString::number(port)), qPrintable(hint));
    if (reason != 0) QVERIFY2(hint.contains(test::BuiltText(reason)), qPrintable(hint));
    if (failure == TableConnection::Failure::Tls)
      QVERIFY2(hint.contains(QStringLiteral("TLS")), qPrintable(hint));
  }

  // The broker dies without a word and comes back with the store it wrote at every
  // change: rows made meanwhile arrive once, and nothing arrives twice.
  void brokerKilledMidGame_losesNothingAndDuplicatesNothing() {
    test::TestBroker broker;
    Tavu gm(QStringLiteral("gm")), player(QStringLiteral("player"));
    SeatAtPlainTable(broker, gm, player);
    if (QTest::currentTestFailed()) return;
    player.Roll("before");
    gm.Roll("GM before");
    QTRY_COMPARE_WITH_TIMEOUT(gm.RowsSaying("before"), 1, kConnectMs);
    QTRY_COMPARE_WITH_TIMEOUT(player.RowsSaying("GM before"), 1, kConnectMs);

    QVERIFY(broker.Kill());
    QTRY_VERIFY_WITH_TIMEOUT(!player.Online() && !gm.Online(), kConnectMs);
    player.Roll("during");
    gm.Roll("GM during");
    QVERIFY(broker.Restart());
    QTRY_COMPARE_WITH_TIMEOUT(gm.RowsSaying("during"), 1, 2 * kConnectMs);
    QTRY_COMPARE_WITH_TIMEOUT(player.RowsSaying("GM during"), 1, 2 * kConnectMs);
    QTest::qWait(1000);
    QCOMPARE(gm.RowsSaying("before"), 1);
    QCOMPARE(gm.RowsSaying("during"), 1);
    QCOMPARE(player.RowsSaying("GM before"), 1);
    QCOMPARE(player.RowsSaying("GM during"), 1);
    QCOMPARE(gm.Rows(), 4);
    QCOMPARE(player.Rows(), 4);
  }

  // A retained message comes back to every newcomer: it is dropped and counted. A live
  // row whose sender claims another hour shows when it arrived.
  void retainedMessage_isDropped_andTheSendersTimeIsCheckedAgainstArrival() {
    test::TestBroker broker;
    QVERIFY2(broker.Start(false), qPrintable(broker.Problem()));
    QVERIFY(PublishRaw(broker.Port(), PeerRow("Eve", 1, "kept by the broker"), true));
    Tavu gm(QStringLiteral("gm"));
    gm.Join(broker.Port(), QStringLiteral("GM"), true);
    QTRY_COMPARE_WITH_TIMEOUT(gm.seat.Dropped().Of(Rejection::Retained), std::size_t(1), kConnectMs);
    QCOMPARE(gm.Rows(), 0);

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto utc = [](const QDateTime& when) { return when.toString(Qt::ISODateWithMs).toStdString(); };
    const auto local = [](const QDateTime& when) {
      return when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")).toStdString();
    };
    QVERIFY(PublishRaw(broker.Port(), PeerRow("Eve", 2, "from the past", "2001-01-01T00:00:00Z"), false));
    QTRY_COMPARE_WITH_TIMEOUT(gm.Rows(), 1, kConnectMs);
    QVERIFY2(gm.Last().when.starts_with(local(QDateTime::currentDateTimeUtc())) ||
                 gm.Last().when.starts_with(local(now)),
             gm.Last().when.c_str());
    const QDateTime close = now.addSecs(-30);
    QVERIFY(PublishRaw(broker.Port(), PeerRow("Eve", 3, "half a minute ago", utc(close)), false));
    QTRY_COMPARE_WITH_TIMEOUT(gm.Rows(), 2, kConnectMs);
    QCOMPARE(gm.Last().when,
             close.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString());
  }

  void openingRoll_staysInTheOwnLog() {
    test::TestBroker broker;
    Tavu gm(QStringLiteral("gm")), player(QStringLiteral("player"));
    SeatAtPlainTable(broker, gm, player);
    if (QTest::currentTestFailed()) return;
    player.session->RollLog().SetOpening(true);
    player.Roll("as the window opened");
    player.session->RollLog().SetOpening(false);
    player.Roll("clicked");
    QTRY_COMPARE_WITH_TIMEOUT(gm.Rows(), 1, kConnectMs);
    QTest::qWait(300);
    QCOMPARE(gm.Rows(), 1);
    QCOMPARE(gm.Last().verdict, std::string("clicked"));
    QCOMPARE(player.Rows(), 2);
  }

  void host_saysWhenItsPortIsTaken_andLeavesNoFolder() {
    QTcpServer taken;
    QVERIFY(taken.listen(QHostAddress::Any, 0));
    TableHost host(test::BuiltTexts());
    QVERIFY(!host.Start(taken.serverPort(), QStringLiteral("friday"), GameMasterBook()));
    QVERIFY2(host.Problem().contains(QString::number(taken.serverPort())), qPrintable(host.Problem()));
    QCOMPARE(host.Problem(), QString::fromStdString(FormatText(test::BuiltTexts().Text(text::kTablePortTaken),
                                                               {std::int64_t{taken.serverPort()}})));
    // A folder left by a host whose Tavu ended without stopping goes at the next start.
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QDir::tempPath();
    const QString stale = QDir(runtime).filePath(QStringLiteral("Tavu/table-999999999"));
    QVERIFY(QDir().mkpath(stale));
    const int port = FreePort();
    QVERIFY2(host.Start(port, QStringLiteral("friday"), GameMasterBook()), qPrintable(host.Problem()));
    QVERIFY(!QFileInfo::exists(stale));
    const QString folder = host.Folder();
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/mosquitto.conf")));
    host.Stop();
    QVERIFY(!QFileInfo::exists(folder));
  }
};

QTEST_MAIN(TestTableSeat)
#include "test_table_seat.moc"
