// Two Tavus at one table through a real mosquitto on the loopback (with a password file,
// and TLS with a certificate made for the run): a row of one reaches the other's log,
// once, named; a game master's secret row reaches the player only redacted; rows made
// while the broker is down, or while a player is away, arrive once when all are back; a
// wrong password is refused; the toolbar's mark follows the connection; a table hosted by
// Tavu's own broker takes its password and no other, and keeps it when hosted again.
#include <QFileInfo>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include "core/text_ids.h"
#include "support/test_broker.h"
#include "support/test_environment.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/table/table_host.h"
#include "ui/table/table_seat.h"
#include "ui/table/table_settings.h"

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
  const RollRecord& Last() const { return log.Record(log.rowCount() - 1); }
};

// A port nobody listens on now.
int FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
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
    QVERIFY2(broker.Start(false), qPrintable(broker.Problem()));
    Tavu gm(QStringLiteral("gm")), player(QStringLiteral("player"));
    gm.Join(broker.Port(), QStringLiteral("GM"), true);
    player.Join(broker.Port(), QStringLiteral("Ilse"), false);
    QTRY_VERIFY_WITH_TIMEOUT(gm.Online() && player.Online(), kConnectMs);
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
    QVERIFY2(broker.Start(false), qPrintable(broker.Problem()));
    Tavu gm(QStringLiteral("gm")), player(QStringLiteral("player"));
    gm.Join(broker.Port(), QStringLiteral("GM"), true);
    player.Join(broker.Port(), QStringLiteral("Ilse"), false);
    QTRY_VERIFY_WITH_TIMEOUT(gm.Online() && player.Online(), kConnectMs);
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
    QVERIFY2(host.Start(port), qPrintable(host.Problem()));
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
    QVERIFY2(host.Start(port), qPrintable(host.Problem()));
    QCOMPARE(host.Password(), password);
    QTRY_VERIFY_WITH_TIMEOUT(gm.Online(), kConnectMs);
  }
};

QTEST_MAIN(TestTableSeat)
#include "test_table_seat.moc"
