// SIGTERM and SIGHUP end a whole run as Exit does: exit code 0, the settings stored (an
// open tool stored as open) and the session's roll log rows in the log's file.
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <string_view>

#include "app/run_tavu.h"
#include "app/tavu_application.h"
#include "core/rolllog/roll_log_csv.h"
#include "support/test_environment.h"
#include "ui/shell/main_form.h"

using namespace tavu;

namespace {

// The main window once it is shown and the other windows exist.
TMainForm* StartedMainForm() {
  TMainForm* main = nullptr;
  bool quick = false;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* form = qobject_cast<TMainForm*>(widget); form != nullptr && form->isVisible()) main = form;
    if (widget->objectName() == QLatin1String("QuickForm")) quick = true;
  }
  return quick ? main : nullptr;
}

}  // namespace

class TestQuitSignals : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // A run started to ignore SIGHUP (nohup) keeps ignoring it; this test needs it heard.
    std::signal(SIGHUP, SIG_DFL);
  }

  void signal_quitsAsExitDoes_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
  }

  void signal_quitsAsExitDoes() {
    QFETCH(int, signal);
    test::TemporaryConfig config;
    bool sent = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      TMainForm* main = StartedMainForm();
      if (main == nullptr || sent) return;
      sent = true;
      // The check window rolls as it opens: one row in the log.
      main->findChild<QAbstractButton*>(QStringLiteral("CheckButton"))->click();
      ::kill(::getpid(), signal);
    });
    poll.start(20);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    QCOMPARE(RunTavu(test::BuiltTextLibraryPath()), 0);
    QVERIFY(sent);

    QSettings stored(config.SettingsFile(), QSettings::IniFormat);
    QCOMPARE(stored.value("MainForm/Visible").toString(), QStringLiteral("1"));
    QCOMPARE(stored.value("CheckForm/Visible").toString(), QStringLiteral("1"));
    QFile log(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
              QStringLiteral("/rolls.csv"));
    QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(log.fileName()));
    const QByteArray bytes = log.readAll();
    const RollCsvRead rows =
        ReadRollCsv(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), 100);
    QCOMPARE(rows.state, CsvReadState::Sound);
    QCOMPARE(rows.records.size(), std::size_t{1});
  }
};

int main(int argc, char** argv) {
  TavuApplication app(argc, argv);
  TestQuitSignals test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "test_quit_signals.moc"
