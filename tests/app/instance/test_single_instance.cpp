// One Tavu per settings folder, in one process: a later claim of the folder hands its
// files to the first and the first receives them; locks left by ended runs do not stand
// in the way; hostile or stalled senders on the socket are dropped.
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <future>
#include <memory>
#include <vector>

#include "app/instance/file_arguments.h"
#include "app/instance/open_request_server.h"
#include "app/instance/single_instance.h"

using namespace tavu;

namespace {

// A later start runs on a thread of its own: it waits for the answer, which the first
// gives from this thread's event loop.
std::future<SingleInstance::Claim> LaterStart(const QString& folder, const QStringList& files) {
  return std::async(std::launch::async, [folder, files] { return SingleInstance(folder).Take(files); });
}

// Its claim, with this thread's event loop running meanwhile.
SingleInstance::Claim Await(std::future<SingleInstance::Claim>& claim) {
  const QDeadlineTimer deadline(15000);
  while (claim.wait_for(std::chrono::seconds(0)) != std::future_status::ready && !deadline.hasExpired())
    QTest::qWait(20);
  return claim.get();
}

// The number of a process that has ended.
qint64 EndedProcess() {
  QProcess process;
  process.start(QStringLiteral("true"), {});
  process.waitForFinished();
  return process.processId() > 0 ? process.processId() : 999999;
}

}  // namespace

class TestSingleInstance : public QObject {
  Q_OBJECT

 private slots:
  void laterStart_handsItsFilesToTheFirst() {
    QTemporaryDir settings;
    SingleInstance first(settings.path());
    QCOMPARE(first.Take({}), SingleInstance::Claim::First);
    QList<QStringList> received;
    first.SetReceiver([&received](const QStringList& paths) { received << paths; });

    const QStringList files = FileArguments({"tavu", "hero.gcs", "--", "-odd name.gcs"});
    auto later = LaterStart(settings.path(), files);
    QCOMPARE(Await(later), SingleInstance::Claim::HandedOn);
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received[0],
             QStringList({QDir::current().filePath("hero.gcs"), QDir::current().filePath("-odd name.gcs")}));

    // A plain second start brings no files, only the running Tavu to the front.
    auto plain = LaterStart(settings.path(), {});
    QCOMPARE(Await(plain), SingleInstance::Claim::HandedOn);
    QTRY_COMPARE(received.size(), 2);
    QVERIFY(received[1].isEmpty());
  }

  // Requests that come before start-up is ready wait for it, in order.
  void requestsBeforeTheReceiver_waitForIt() {
    QTemporaryDir settings;
    SingleInstance first(settings.path());
    QCOMPARE(first.Take({}), SingleInstance::Claim::First);
    auto later = LaterStart(settings.path(), {"/tmp/a.gcs"});
    QCOMPARE(Await(later), SingleInstance::Claim::HandedOn);
    QList<QStringList> received;
    first.SetReceiver([&received](const QStringList& paths) { received << paths; });
    QCOMPARE(received, QList<QStringList>({{"/tmp/a.gcs"}}));
  }

  void anotherSettingsFolder_isAnotherTavu() {
    QTemporaryDir one, two;
    SingleInstance first(one.path());
    QCOMPARE(first.Take({}), SingleInstance::Claim::First);
    SingleInstance second(two.path());
    QCOMPARE(second.Take({}), SingleInstance::Claim::First);
    // One folder named through a link is the same folder.
    QVERIFY(QFile::link(one.path(), two.filePath("link")));
    auto linked = LaterStart(two.filePath("link"), {});
    QCOMPARE(Await(linked), SingleInstance::Claim::HandedOn);
  }

  void lockOfAnEndedRun_doesNotBlock_data() {
    QTest::addColumn<QByteArray>("lockContents");
    QTest::newRow("ended process") << QByteArray::number(EndedProcess()) + "\ntavu\n" +
                                          QSysInfo::machineHostName().toUtf8() + "\n";
    QTest::newRow("written halfway by a crash") << QByteArray();
    QTest::newRow("not a lock at all") << QByteArray("\x89PNG\r\n\x1a\n", 8);
  }

  void lockOfAnEndedRun_doesNotBlock() {
    QFETCH(QByteArray, lockContents);
    QTemporaryDir settings;
    SingleInstance first(settings.path());
    QFile stale(first.Places().lockFile);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(lockContents);
    stale.close();
    QCOMPARE(first.Take({}), SingleInstance::Claim::First);
    // And the lock it took holds against a later start.
    auto later = LaterStart(settings.path(), {});
    QCOMPARE(Await(later), SingleInstance::Claim::HandedOn);
  }

  // A live holder of the lock that never answers: the later start gives up, in time.
  void holderThatDoesNotAnswer_isReported() {
    QTemporaryDir settings;
    SingleInstance first(settings.path());
    QCOMPARE(first.Take({}), SingleInstance::Claim::First);
    QLocalServer::removeServer(first.Places().serverName);
    SingleInstance later(settings.path());
    QElapsedTimer waited;
    waited.start();
    QCOMPARE(later.Take({}), SingleInstance::Claim::NoAnswer);
    QVERIFY(waited.elapsed() < SingleInstance::kPatience.count() + 2000);
  }

  void hostileSenders_areDropped_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("closes");  // the sender ends its side after writing
    QTest::newRow("garbage") << QByteArray("rm -rf /\n") << false;
    QTest::newRow("relative path") << QByteArray("TAVU-OPEN/1\nhero.gcs\0\0", 22) << false;
    QTest::newRow("endless path") << QByteArray("TAVU-OPEN/1\n/") + QByteArray(200000, 'a') << false;
    QTest::newRow("stalls mid-request") << QByteArray("TAVU-OPEN/1\n/tmp/a") << false;
    QTest::newRow("leaves mid-request") << QByteArray("TAVU-OPEN/1\n/tmp/a") << true;
  }

  void hostileSenders_areDropped() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, closes);
    QTemporaryDir settings;
    int requests = 0;
    OpenRequestServer server([&requests](const QStringList&) { ++requests; });
    const QString name = settings.filePath("socket");
    QVERIFY(server.Listen(name));
    QLocalSocket sender;
    sender.connectToServer(name);
    QVERIFY(sender.waitForConnected(2000));
    sender.write(bytes);
    if (closes) sender.disconnectFromServer();
    // The server ends the connection: at once when the bytes can never be a request,
    // after its time limit when they stall.
    QTRY_VERIFY_WITH_TIMEOUT(sender.state() == QLocalSocket::UnconnectedState,
                             static_cast<int>(OpenRequestServer::kReadTime.count()) + 3000);
    QCOMPARE(sender.readAll(), QByteArray());
    QCOMPARE(requests, 0);
  }

  // Connections held open by one process, far beyond the limit: each new one drops the
  // oldest, so a real later start still gets in and hands its file over.
  void connectionsHeldOpen_doNotKeepOutALaterStart() {
    QTemporaryDir settings;
    SingleInstance first(settings.path());
    QCOMPARE(first.Take({}), SingleInstance::Claim::First);
    QList<QStringList> received;
    first.SetReceiver([&received](const QStringList& paths) { received << paths; });
    std::vector<std::unique_ptr<QLocalSocket>> held;
    for (int i = 0; i < 300; ++i) {
      held.push_back(std::make_unique<QLocalSocket>());
      held.back()->connectToServer(first.Places().serverName);
    }
    QTRY_VERIFY(std::all_of(held.begin(), held.end(), [](const auto& socket) {
      return socket->state() != QLocalSocket::ConnectingState;
    }));
    auto later = LaterStart(settings.path(), {"/tmp/hero.gcs"});
    QCOMPARE(Await(later), SingleInstance::Claim::HandedOn);
    QTRY_COMPARE(received, QList<QStringList>({{"/tmp/hero.gcs"}}));
  }

  void tooManyConnections_areRefused() {
    QTemporaryDir settings;
    OpenRequestServer server([](const QStringList&) {});
    const QString name = settings.filePath("socket");
    QVERIFY(server.Listen(name));
    std::vector<std::unique_ptr<QLocalSocket>> senders;
    for (int i = 0; i < OpenRequestServer::kMaxConnections + 4; ++i) {
      senders.push_back(std::make_unique<QLocalSocket>());
      senders.back()->connectToServer(name);
      QVERIFY(senders.back()->waitForConnected(2000));
    }
    const auto open = [&senders] {
      return std::count_if(senders.begin(), senders.end(), [](const auto& sender) {
        return sender->state() == QLocalSocket::ConnectedState;
      });
    };
    QTRY_COMPARE(open(), static_cast<std::ptrdiff_t>(OpenRequestServer::kMaxConnections));
  }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
