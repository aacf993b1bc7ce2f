// Two Tavus with separate settings folders at one table under Xvfb and openbox, through a
// real mosquitto on the loopback with a password file and TLS: a check in the game
// master's Tavu reaches the player's log within a second, while the roll a window makes
// as it opens stays in the GM's own log; a secret roll reaches the player only redacted; a broker stopped and
// started again loses no row and repeats none. Each player's log is read from the file it writes when it
// ends.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "core/rolllog/roll_log_csv.h"
#include "core/text_ids.h"
#include "support/test_broker.h"
#include "support/test_environment.h"
#include "support/x_session.h"

using namespace tavu;

namespace {

QString Program() { return QStringLiteral(TAVU_TEST_BUILD_ROOT "/bin/tavu"); }

// One Tavu: its own settings and data folder, its process and its toolbar.
struct Player {
  QTemporaryDir folder;
  QProcess process;
  QString toolbar;
  QString name;
  bool gameMaster = false;

  QString SettingsFile() const { return folder.filePath(QStringLiteral("Tavu/Tavu.ini")); }
  QString LogFile() const { return folder.filePath(QStringLiteral("Tavu/Tavu/rolls.csv")); }
};

}  // namespace

class TestSharedTable : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QStringList missing = test::XSession::MissingPrograms() + test::TestBroker::MissingPrograms();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing (./test.sh installs them): ") +
                                           missing.join(QLatin1Char(' '))));
    QVERIFY(x_.Start(true));
    QVERIFY2(broker_.Start(true), qPrintable(broker_.Problem()));
    gm_.name = QStringLiteral("GM");
    gm_.gameMaster = true;
    player_.name = QStringLiteral("Ilse");
    for (Player* tavu : {&gm_, &player_}) WriteSettings(*tavu);
    Start(gm_);
    Start(player_);
  }

  void cleanupTestCase() {
    for (Player* tavu : {&gm_, &player_}) {
      if (tavu->process.state() == QProcess::NotRunning) continue;
      tavu->process.kill();
      tavu->process.waitForFinished();
    }
  }

  void check_reachesTheOtherLogWithinASecond() {
    Press(gm_, QStringLiteral("2"));  // the check window rolls as it opens, for the GM alone
    RollAgain(gm_, QStringLiteral("^Check"));
    QTest::qWait(1000);
    const std::vector<RollRecord> rows = EndAndReadLog(player_);
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(rows[0].who), gm_.name);
    QCOMPARE(QString::fromStdString(rows[0].tool), test::BuiltText(text::kCheckCaption));
    QVERIFY(!rows[0].verdict.empty());
    Start(player_);
  }

  void secretRoll_reachesThePlayerOnlyRedacted() {
    // F10 opens the menu; from its foot: Exit, About, Secret rolls.
    Press(gm_, QStringLiteral("F10"));
    for (int i = 0; i < 3; ++i) Key(QStringLiteral("Up"));
    Key(QStringLiteral("Return"));
    QTest::qWait(300);
    Press(gm_, QStringLiteral("1"));  // the roll window rolls as it opens
    RollAgain(gm_, QStringLiteral("^Roll"));
    QTest::qWait(1000);
    const std::vector<RollRecord> rows = EndAndReadLog(player_);
    QCOMPARE(rows.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(rows[1].verdict), test::BuiltText(text::kTableSecretRow));
    QCOMPARE(QString::fromStdString(rows[1].tool), test::BuiltText(text::kRollCaption));
    QVERIFY(rows[1].roll.empty() && rows[1].inputs.empty());
    Start(player_);
    // The switch off again for the rest.
    Press(gm_, QStringLiteral("F10"));
    for (int i = 0; i < 3; ++i) Key(QStringLiteral("Up"));
    Key(QStringLiteral("Return"));
  }

  void brokerRestarted_losesNoRowAndRepeatsNone() {
    QVERIFY(broker_.Stop());
    QTest::qWait(1500);
    Press(gm_, QStringLiteral("3"));             // the contest window rolls as it opens
    RollAgain(gm_, QStringLiteral("^Contest"));  // with no broker
    QTest::qWait(500);
    QVERIFY(broker_.Restart());
    QTest::qWait(12000);  // both reconnect after their back-off; the GM's outbox goes out
    ShowLogsSideBySide();
    const std::vector<RollRecord> rows = EndAndReadLog(player_);
    QCOMPARE(rows.size(), std::size_t(3));
    QCOMPARE(QString::fromStdString(rows[2].tool), test::BuiltText(text::kContestCaption));
    QCOMPARE(QString::fromStdString(rows[2].who), gm_.name);
    // The GM's own log keeps the opening rolls and the secret roll whole, and holds no
    // row of the player.
    const std::vector<RollRecord> own = EndAndReadLog(gm_);
    QCOMPARE(own.size(), std::size_t(6));
    QVERIFY(own[3].verdict != rows[1].verdict);
    for (const RollRecord& row : own) QVERIFY(row.who.empty());
  }

 private:
  void WriteSettings(const Player& tavu) {
    QSettings ini(tavu.SettingsFile(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Table/Server"), QStringLiteral("localhost"));
    ini.setValue(QStringLiteral("Table/Port"), broker_.Port());
    ini.setValue(QStringLiteral("Table/Tls"), 1);
    ini.setValue(QStringLiteral("Table/User"), QString::fromLatin1(test::TestBroker::kUser));
    ini.setValue(QStringLiteral("Table/TableName"), QStringLiteral("friday"));
    ini.setValue(QStringLiteral("Table/Name"), tavu.name);
    ini.setValue(QStringLiteral("Table/GameMaster"), tavu.gameMaster ? 1 : 0);
    ini.setValue(QStringLiteral("Table/JoinAtStart"), 1);
  }

  // Starts the Tavu and answers its question for the password, as a player would.
  void Start(Player& tavu) {
    QProcessEnvironment env = x_.Environment(tavu.folder.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), tavu.folder.path());
    env.insert(QStringLiteral("SSL_CERT_FILE"), broker_.CaFile());
    tavu.process.setProcessEnvironment(env);
    tavu.process.start(Program(), {});
    QVERIFY(tavu.process.waitForStarted());
    tavu.toolbar = WindowOf(tavu, QStringLiteral("^Tavu$"));
    QVERIFY2(!tavu.toolbar.isEmpty(), "the toolbar appears");
    const QString question = WindowOf(tavu, QStringLiteral("^Shared table"));
    QVERIFY2(!question.isEmpty(), "the password is asked for");
    x_.Run(QStringLiteral("xdotool"), {"windowactivate", "--sync", question});
    x_.Run(QStringLiteral("xdotool"),
           {"type", "--delay", "20", QString::fromLatin1(test::TestBroker::kPassword)});
    x_.Run(QStringLiteral("xdotool"), {"key", "Return"});
    QTest::qWait(1500);  // connected and subscribed
  }

  QString WindowOf(const Player& tavu, const QString& pattern) const {
    return x_.WaitForWindow(pattern, tavu.process.processId());
  }

  void Press(const Player& tavu, const QString& key) { x_.PressKey(tavu.toolbar, key); }
  // Rolls once more in the tool window just opened: Return presses its button.
  void RollAgain(const Player& tavu, const QString& caption) {
    QTest::qWait(500);
    const QString window = WindowOf(tavu, caption);
    QVERIFY2(!window.isEmpty(), qPrintable(caption));
    x_.PressKey(window, QStringLiteral("Return"));
  }
  void Key(const QString& key) { x_.Run(QStringLiteral("xdotool"), {"key", "--clearmodifiers", key}); }

  // Opens the roll log by the menu (from its foot: Exit, About, [Secret rolls,] Table,
  // Characters, Roll log), the two windows side by side, and keeps a picture of the screen.
  void ShowLogsSideBySide() {
    int left = 0;
    for (Player* tavu : {&gm_, &player_}) {
      Press(*tavu, QStringLiteral("F10"));
      for (int i = 0; i < (tavu->gameMaster ? 6 : 5); ++i) Key(QStringLiteral("Up"));
      Key(QStringLiteral("Return"));
      const QString log = WindowOf(*tavu, QStringLiteral("^Roll log"));
      if (log.isEmpty()) continue;
      x_.Run(QStringLiteral("xdotool"), {"windowsize", log, "780", "420"});
      x_.Run(QStringLiteral("xdotool"), {"windowmove", log, QString::number(left), "300"});
      left += 800;
    }
    QTest::qWait(800);
    x_.Run(QStringLiteral("import"),
           {"-window", "root", QStringLiteral(TAVU_TEST_BINARY_DIR "/shared_table_logs.png")});
  }

  // Ends the Tavu with X and reads the log it wrote.
  std::vector<RollRecord> EndAndReadLog(Player& tavu) {
    Press(tavu, QStringLiteral("x"));
    if (!tavu.process.waitForFinished(10000)) tavu.process.kill();
    QFile file(tavu.LogFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    RollCsvRead read =
        ReadRollCsv(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), 100);
    return read.records;
  }

  test::XSession x_;
  test::TestBroker broker_;
  Player gm_;
  Player player_;
};

QTEST_MAIN(TestSharedTable)
#include "test_shared_table.moc"
