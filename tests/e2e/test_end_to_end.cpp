// The installed program under a virtual X display: first start, a shortcut, Exit and the
// stored settings, a second start, and a start without its text library.
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "shell/text_library.h"
#include "support/test_environment.h"

namespace {

// Runs a program to its end and returns its standard output.
QString Run(const QString& program, const QStringList& args, const QProcessEnvironment& env, int* exitCode = nullptr) {
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(program, args);
  process.waitForFinished(60000);
  if (exitCode != nullptr) *exitCode = process.exitCode();
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

}  // namespace

class TestEndToEnd : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
      QSKIP("Xvfb (xvfb-run) or xdotool is missing: the end-to-end test needs both (./test.sh installs them)");
    QVERIFY(prefix_.isValid() && config_.isValid());
    int code = -1;
    Run(QStringLiteral("cmake"),
        {"--install", QStringLiteral(TAVU_TEST_BUILD_ROOT), "--prefix", prefix_.path()},
        QProcessEnvironment::systemEnvironment(), &code);
    QCOMPARE(code, 0);
    QVERIFY(QFileInfo::exists(Program()));
    QVERIFY(QFileInfo::exists(Library()));
    StartDisplay();
    tavu::OpenTextLibrary(Library().toStdString());
  }

  void cleanupTestCase() {
    if (tavu_.state() != QProcess::NotRunning) {
      tavu_.kill();
      tavu_.waitForFinished();
    }
    if (xvfb_.state() != QProcess::NotRunning) {
      xvfb_.terminate();
      xvfb_.waitForFinished();
    }
  }

  void firstStart_shortcutThenExit_storesEverything() {
    StartTavu();
    const QString toolbar = WaitForWindow(QStringLiteral("^Tavu$"));
    QVERIFY2(!toolbar.isEmpty(), "the toolbar window titled Tavu appears");
    PressKey(toolbar, QStringLiteral("2"));
    const QString checkTitle = QString::fromStdString(tavu::LoadText(11408)) + QStringLiteral(" - Tavu");
    QVERIFY2(!WaitForWindow(QRegularExpression::escape(checkTitle)).isEmpty(), "the check window opens");
    PressKey(toolbar, QStringLiteral("x"));
    QVERIFY2(tavu_.waitForFinished(10000), "X ends the program");

    QSettings ini(SettingsFile(), QSettings::IniFormat);
    for (const char* name : {"Dice", "CaptionColor", "NormalColor", "SuccessColor", "CriticalSuccessColor",
                             "FailureColor", "CriticalFailureColor", "QuickMode", "ShowIcons", "ShowCaptions",
                             "VerticalMode"})
      QVERIFY2(ini.contains(QStringLiteral("Preferences/") + name), name);
    for (const char* section : {"MainForm", "RollForm", "CheckForm", "ContestForm", "OtherForm", "AttackForm",
                                "DefenceForm", "DamageForm", "ReactionForm", "QuickForm"})
      for (const char* value : {"Visible", "Top", "Left", "Height", "Width"})
        QVERIFY2(ini.contains(QStringLiteral("%1/%2").arg(section, value)), section);
    QCOMPARE(ini.value(QStringLiteral("CheckForm/Visible")).toString(), QStringLiteral("1"));
    QCOMPARE(ini.value(QStringLiteral("RollForm/Visible")).toString(), QStringLiteral("0"));
  }

  void secondStart_reopensTheCheckWindow() {
    StartTavu();
    QVERIFY(!WaitForWindow(QStringLiteral("^Tavu$")).isEmpty());
    const QString checkTitle = QString::fromStdString(tavu::LoadText(11408)) + QStringLiteral(" - Tavu");
    QVERIFY2(!WaitForWindow(QRegularExpression::escape(checkTitle)).isEmpty(), "the check window is open again");
    tavu_.kill();
    tavu_.waitForFinished();
  }

  void missingLibrary_reportsAndEndsWithoutSaving() {
    QFile stored(SettingsFile());
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray before = stored.readAll();
    stored.close();
    const QString moved = Library() + QStringLiteral(".away");
    QVERIFY(QFile::rename(Library(), moved));
    StartTavu();
    const QString box = WaitForWindow(QStringLiteral("^Tavu$"));
    QVERIFY2(!box.isEmpty(), "the error box captioned Tavu appears");
    PressKey(box, QStringLiteral("Return"));
    const bool ended = tavu_.waitForFinished(10000);
    QFile::rename(moved, Library());
    QVERIFY2(ended, "the program ends after the box");
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), before);
  }

 private:
  QString Program() const { return prefix_.path() + QStringLiteral("/bin/tavu"); }
  QString Library() const { return prefix_.path() + QStringLiteral("/lib/tavu/tavu.dll"); }
  QString SettingsFile() const { return config_.path() + QStringLiteral("/Tavu/Tavu.ini"); }

  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), config_.path());  // the roll log's file
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
  }

  void StartDisplay() {
    xvfb_.setProgram(QStringLiteral("Xvfb"));
    // -noreset: the server would otherwise reset whenever its last client leaves, refusing
    // the next program that connects meanwhile.
    xvfb_.setArguments({"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    xvfb_.start();
    QVERIFY(xvfb_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(xvfb_.canReadLine(), 20000);
    display_ = QStringLiteral(":") + QString::fromUtf8(xvfb_.readLine()).trimmed();
  }

  void StartTavu() {
    if (tavu_.state() != QProcess::NotRunning) {
      tavu_.kill();
      tavu_.waitForFinished();
    }
    tavu_.setProcessEnvironment(Environment());
    tavu_.start(Program(), {});
    QVERIFY(tavu_.waitForStarted());
  }

  // The id of the first visible window whose title matches, or empty after a timeout.
  QString WaitForWindow(const QString& pattern) {
    for (int attempt = 0; attempt < 150; ++attempt) {
      const QString ids = Run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", pattern}, Environment());
      if (!ids.isEmpty()) return ids.split('\n').first();
      QTest::qWait(200);
    }
    qWarning() << "no window matches" << pattern << "; Tavu is" << tavu_.state() << "exit code" << tavu_.exitCode()
               << "and said" << tavu_.readAllStandardError();
    return {};
  }

  void PressKey(const QString& window, const QString& key) {
    Run(QStringLiteral("xdotool"), {"windowactivate", "--sync", window}, Environment());
    Run(QStringLiteral("xdotool"), {"windowfocus", "--sync", window}, Environment());
    Run(QStringLiteral("xdotool"), {"key", "--clearmodifiers", key}, Environment());
  }

  QTemporaryDir prefix_;
  QTemporaryDir config_;
  QProcess xvfb_;
  QProcess tavu_;
  QString display_;
};

QTEST_MAIN(TestEndToEnd)
#include "test_end_to_end.moc"
