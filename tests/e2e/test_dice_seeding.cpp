// Two Tavus started together roll different dice: each opens every tool window at start
// (each window rolls as it opens), ends on SIGTERM and leaves its rows in its log's file.
#include <signal.h>

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <array>

#include "core/rolllog/roll_log_csv.h"
#include "core/tool_table.h"
#include "support/test_environment.h"

using namespace tavu;

namespace {

// Each run gets its own folder as both config and data home, so the two processes never share
// settings or a roll log.
struct Run {
  QTemporaryDir folder;  // its settings and its data
  QProcess process;
  // The log sits under the folder because XDG_DATA_HOME points at it below.
  QString LogFile() const { return folder.filePath(QStringLiteral("Tavu/Tavu/rolls.csv")); }
};

}  // namespace

class TestDiceSeeding : public QObject {
  Q_OBJECT

 private slots:
  void twoStartsAtOnce_rollDifferentDice() {
    std::array<Run, 2> runs;
    for (Run& run : runs) {
      // Marking every tool window visible makes each one open, and roll, as the program starts.
      // sync writes the file before the process reads it.
      QSettings settings(run.folder.filePath(QStringLiteral("Tavu/Tavu.ini")), QSettings::IniFormat);
      for (const ToolInfo& info : kTools)
        settings.setValue(QLatin1String(info.formName) + QStringLiteral("/Visible"), 1);
      settings.sync();
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
      env.insert(QStringLiteral("XDG_CONFIG_HOME"), run.folder.path());
      env.insert(QStringLiteral("XDG_DATA_HOME"), run.folder.path());
      run.process.setProcessEnvironment(env);
    }
    // Both are started before either is waited for, keeping their starts as close together as the
    // test needs.
    for (Run& run : runs) run.process.start(QStringLiteral(TAVU_TEST_BUILD_ROOT "/bin/tavu"), {});
    QStringList rolls;
    for (Run& run : runs) {
      QVERIFY(run.process.waitForStarted());
      QTRY_VERIFY_WITH_TIMEOUT(run.process.state() == QProcess::Running, 5000);
    }
    QTest::qWait(3000);  // every window open and rolled
    for (Run& run : runs) {
      ::kill(static_cast<pid_t>(run.process.processId()), SIGTERM);
      QVERIFY(run.process.waitForFinished(10000));
      QFile file(run.LogFile());
      QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(run.LogFile()));
      const QByteArray bytes = file.readAll();
      const RollCsvRead read =
          ReadRollCsv(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), 100);
      // At least one row per tool, since every tool window rolls as it opens.
      QVERIFY(read.records.size() >= std::size(kTools));
      QString dice;
      // Each run's rolls are joined into one string, so the runs compare as whole sequences and
      // pass if any roll differs.
      for (const RollRecord& record : read.records)
        dice += QString::fromStdString(record.roll) + QLatin1Char('|');
      rolls << dice;
    }
    QVERIFY2(rolls[0] != rolls[1], qPrintable(rolls[0]));
  }
};

QTEST_MAIN(TestDiceSeeding)
#include "test_dice_seeding.moc"
