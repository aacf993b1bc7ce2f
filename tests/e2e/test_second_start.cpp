// One Tavu per settings folder and the quit signals, with the built program under a real
// X server and openbox: a second start brings the running Tavu's toolbar to the front
// and ends; a lock left by a killed run does not block the next start; SIGTERM, SIGHUP,
// SIGINT and SIGQUIT end the run with the settings and the roll log stored, and rows the
// log's file could not take go to a fallback file with a failing exit code; of two Tavus
// on one data folder only the first writes the log.
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <string_view>

#include "app/run_tavu.h"
#include "core/rolllog/roll_log_csv.h"
#include "core/text_ids.h"
#include "core/tool_table.h"
#include "support/read_only_folder.h"
#include "support/test_environment.h"
#include "support/x_session.h"
#include "ui/shell/texts.h"

namespace {

QString CheckTitle() {
  return tavu::test::ExactTitle(
      tavu::CaptionOf(tavu::test::BuiltText(tavu::InfoOf(tavu::Tool::Check).captionText)));
}

// The roll log's window, which a Tavu kept from writing the log opens at start to say so.
QString LogTitle() {
  return tavu::test::ExactTitle(tavu::CaptionOf(tavu::test::BuiltText(tavu::text::kRollLog)));
}

std::size_t RowsIn(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray bytes = file.readAll();
  const tavu::RollCsvRead rows =
      tavu::ReadRollCsv(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), 100);
  return rows.state == tavu::CsvReadState::Sound ? rows.records.size() : 0;
}

}  // namespace

class TestSecondStart : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    TAVU_SKIP_OR_FAIL_WITHOUT_X();
    // Signals this test process was started to ignore would stay ignored in Tavu.
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT}) std::signal(signal, SIG_DFL);
    QVERIFY(QFileInfo::exists(Program()));
    QVERIFY2(x_.Start(true), "Xvfb and openbox start");
  }

  void init() { config_ = std::make_unique<QTemporaryDir>(); }

  void cleanup() {
    for (QProcess* tavu : {&first_, &second_}) {
      if (tavu->state() == QProcess::NotRunning) continue;
      tavu->kill();
      tavu->waitForFinished();
    }
  }

  void secondStart_raisesTheFirstAndEnds() {
    const QString bar = Start(first_);
    QVERIFY2(!bar.isEmpty(), "the toolbar appears");
    x_.PressKey(bar, QStringLiteral("2"));
    const QString check = x_.WaitForWindow(CheckTitle());
    QVERIFY2(!check.isEmpty(), "the check window opens");
    x_.Run(QStringLiteral("xdotool"), {"windowactivate", "--sync", check});
    QCOMPARE(ActiveWindow(), check);

    second_.setProcessEnvironment(Environment());
    // No file: a file would bring up the characters window instead of the toolbar.
    second_.start(Program(), {});
    QVERIFY2(second_.waitForFinished(10000), "the second start ends by itself");
    QCOMPARE(second_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second_.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(ActiveWindow(), bar, 5000);
    QCOMPARE(first_.state(), QProcess::Running);
    QCOMPARE(x_.Run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Tavu$"}), bar);
  }

  void lockOfAKilledRun_doesNotBlockTheNextStart() {
    QVERIFY2(!Start(first_).isEmpty(), "the toolbar appears");
    first_.kill();
    QVERIFY(first_.waitForFinished());
    QVERIFY2(!Start(first_).isEmpty(), "the toolbar appears again after the kill");
  }

  void quitSignal_storesSettingsAndLog_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGQUIT") << SIGQUIT;
  }

  void quitSignal_storesSettingsAndLog() {
    QFETCH(int, signal);
    const QString bar = Start(first_);
    QVERIFY2(!bar.isEmpty(), "the toolbar appears");
    x_.PressKey(bar, QStringLiteral("2"));  // the check window rolls as it opens
    QVERIFY2(!x_.WaitForWindow(CheckTitle()).isEmpty(), "the check window opens");
    ::kill(static_cast<pid_t>(first_.processId()), signal);
    QVERIFY2(first_.waitForFinished(10000), "the signal ends the run");
    QCOMPARE(first_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first_.exitCode(), 0);

    const QSettings stored(config_->path() + QStringLiteral("/Tavu/Tavu.ini"), QSettings::IniFormat);
    QCOMPARE(stored.value("MainForm/Visible").toString(), QStringLiteral("1"));
    QCOMPARE(stored.value("CheckForm/Visible").toString(), QStringLiteral("1"));
    QCOMPARE(RowsIn(LogFile()), std::size_t{1});
  }

  // A save that fails at the end (the file's place taken by a folder, or a read-only
  // data folder) leaves the rows in a fallback file, beside the log or in the home
  // folder, and the run ends with a failing code.
  void failedSaveAtQuitSignal_keepsTheRowsInAFallbackFile_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("SIGTERM, the save blocked") << SIGTERM << false;
    QTest::newRow("SIGHUP, the save blocked") << SIGHUP << false;
    QTest::newRow("SIGTERM, a read-only folder") << SIGTERM << true;
  }
  void failedSaveAtQuitSignal_keepsTheRowsInAFallbackFile() {
    QFETCH(int, signal);
    QFETCH(bool, readOnly);
    const QString home = config_->path() + QStringLiteral("/home");
    QVERIFY(QDir().mkpath(home));
    const QString bar = Start(first_, {{QStringLiteral("HOME"), home}});
    QVERIFY2(!bar.isEmpty(), "the toolbar appears");
    x_.PressKey(bar, QStringLiteral("2"));
    QVERIFY2(!x_.WaitForWindow(CheckTitle()).isEmpty(), "the check window opens");
    const QString folder = QFileInfo(LogFile()).absolutePath();
    std::unique_ptr<tavu::test::ReadOnlyFolder> blocked;
    if (readOnly) {
      blocked = std::make_unique<tavu::test::ReadOnlyFolder>(folder);
      if (!blocked->Refuses()) QSKIP("no way to make a folder read-only here");
    } else {
      QVERIFY(QDir().mkpath(LogFile() + QStringLiteral(".saving/in-the-way")));
    }
    ::kill(static_cast<pid_t>(first_.processId()), signal);
    QVERIFY2(first_.waitForFinished(10000), "the signal ends the run");
    blocked.reset();
    QCOMPARE(first_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first_.exitCode(), tavu::kEndedWithUnsavedRows);
    const QString fallback =
        readOnly ? home + QStringLiteral("/tavu-rolls.csv.unsaved") : LogFile() + QStringLiteral(".unsaved");
    QCOMPARE(RowsIn(fallback), std::size_t{1});
    QVERIFY(first_.readAllStandardError().contains(QFile::encodeName(fallback)));
  }

  // Two Tavus with their own settings and runtime folders on one data folder: the
  // second shows the log but its rows never reach the file, not even once the first
  // has ended; they go to the fallback file.
  void twoTavusOnOneDataFolder_onlyTheFirstWrites() {
    const QString firstBar = Start(first_);
    QVERIFY2(!firstBar.isEmpty(), "the first toolbar appears");
    x_.PressKey(firstBar, QStringLiteral("2"));
    QVERIFY2(!x_.WaitForWindow(CheckTitle(), first_.processId()).isEmpty(), "the first check window opens");
    QTemporaryDir otherConfig;
    QTemporaryDir otherRuntime;
    QVERIFY(
        QFile::setPermissions(otherRuntime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString secondBar = Start(second_, {{QStringLiteral("XDG_CONFIG_HOME"), otherConfig.path()},
                                              {QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime.path()}});
    QVERIFY2(!secondBar.isEmpty() && secondBar != firstBar, "a second Tavu runs");
    // Its log window comes up to say the file is another's; a key pressed before it shows
    // would land in its filter field.
    QVERIFY2(!x_.WaitForWindow(LogTitle(), second_.processId()).isEmpty(), "the second's log window says so");
    x_.PressKey(secondBar, QStringLiteral("2"));
    QVERIFY2(!x_.WaitForWindow(CheckTitle(), second_.processId()).isEmpty(), "the second check window opens");

    ::kill(static_cast<pid_t>(first_.processId()), SIGTERM);
    QVERIFY(first_.waitForFinished(10000));
    QCOMPARE(first_.exitCode(), 0);
    ::kill(static_cast<pid_t>(second_.processId()), SIGTERM);
    QVERIFY(second_.waitForFinished(10000));
    QCOMPARE(second_.exitCode(), tavu::kEndedWithUnsavedRows);
    QVERIFY(second_.readAllStandardError().contains("another Tavu is using the roll log"));
    QCOMPARE(RowsIn(LogFile()), std::size_t{1});
    QCOMPARE(RowsIn(LogFile() + QStringLiteral(".unsaved")), std::size_t{1});
  }

 private:
  static QString Program() { return QStringLiteral(TAVU_TEST_BUILD_ROOT "/bin/tavu"); }

  // The settings and the roll log in this test's folder.
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = x_.Environment(config_->path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), config_->path());
    return env;
  }

  QString LogFile() const { return config_->path() + QStringLiteral("/Tavu/Tavu/rolls.csv"); }

  // Starts the program, with the environment changed as given; its toolbar's window id.
  QString Start(QProcess& tavu, const QList<QPair<QString, QString>>& changes = {}) {
    QProcessEnvironment env = Environment();
    for (const auto& [name, value] : changes) env.insert(name, value);
    tavu.setProcessEnvironment(env);
    tavu.start(Program(), {});
    if (!tavu.waitForStarted()) return {};
    return x_.WaitForWindow(QStringLiteral("^Tavu$"), tavu.processId());
  }

  QString ActiveWindow() const { return x_.Run(QStringLiteral("xdotool"), {"getactivewindow"}); }

  tavu::test::XSession x_;
  std::unique_ptr<QTemporaryDir> config_;
  QProcess first_;
  QProcess second_;
};

QTEST_MAIN(TestSecondStart)
#include "test_second_start.moc"
