// One Tavu per settings folder and the quit signals, with the built program under a real
// X server and openbox: a second start brings the running Tavu's toolbar to the front
// and ends; a lock left by a killed run does not block the next start; SIGTERM and
// SIGHUP end the run with the settings and the roll log stored.
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <string_view>

#include "core/rolllog/roll_log_csv.h"
#include "core/tool_table.h"
#include "support/test_environment.h"
#include "support/x_session.h"
#include "ui/shell/texts.h"

namespace {

QString CheckTitle() {
  return QStringLiteral("^") +
         QRegularExpression::escape(
             tavu::CaptionOf(tavu::test::BuiltText(tavu::InfoOf(tavu::Tool::Check).captionText))) +
         QStringLiteral("$");
}

}  // namespace

class TestSecondStart : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    TAVU_SKIP_OR_FAIL_WITHOUT_X();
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
    QFile log(config_->path() + QStringLiteral("/Tavu/Tavu/rolls.csv"));
    QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(log.fileName()));
    const QByteArray bytes = log.readAll();
    const tavu::RollCsvRead rows =
        tavu::ReadRollCsv(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), 100);
    QCOMPARE(rows.state, tavu::CsvReadState::Sound);
    QCOMPARE(rows.records.size(), std::size_t{1});
  }

 private:
  static QString Program() { return QStringLiteral(TAVU_TEST_BUILD_ROOT "/bin/tavu"); }

  // The settings and the roll log in this test's folder.
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = x_.Environment(config_->path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), config_->path());
    return env;
  }

  // Starts the program; the toolbar's window id.
  QString Start(QProcess& tavu) {
    tavu.setProcessEnvironment(Environment());
    tavu.start(Program(), {});
    if (!tavu.waitForStarted()) return {};
    return x_.WaitForWindow(QStringLiteral("^Tavu$"));
  }

  QString ActiveWindow() const { return x_.Run(QStringLiteral("xdotool"), {"getactivewindow"}); }

  tavu::test::XSession x_;
  std::unique_ptr<QTemporaryDir> config_;
  QProcess first_;
  QProcess second_;
};

QTEST_MAIN(TestSecondStart)
#include "test_second_start.moc"
