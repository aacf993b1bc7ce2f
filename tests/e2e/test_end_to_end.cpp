// The installed program under a virtual X display with a window manager: first start,
// several tools and Exit, the stored settings, a second start, storms of keys with
// unreadable dice lines each ended by Exit, a start without its text library, and a
// fresh start in each installed language.
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "support/test_environment.h"
#include "ui/shell/library_file.h"

namespace {

// Runs a program to its end (killing it after the time limit) and returns its standard output.
QString Run(const QString& program, const QStringList& args, const QProcessEnvironment& env,
            int* exitCode = nullptr, int limitMs = 10000) {
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(program, args);
  if (!process.waitForFinished(limitMs)) {
    process.kill();
    process.waitForFinished();
  }
  if (exitCode != nullptr) *exitCode = process.exitCode();
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Tool window sections in toolbar order.
constexpr const char* kToolSections[] = {"RollForm",   "CheckForm",   "ContestForm", "OtherForm",
                                         "AttackForm", "DefenceForm", "DamageForm",  "ReactionForm"};

// The default list with lines that cannot be read, the first among them.
const char* const kUnreadableDice = "2x+1\r\n1d-5\r\n1d\r\n\r\n1d+2\r\n1+1d\r\n2d+2";

}  // namespace

class TestEndToEnd : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Faults of Exit and of mapped windows show only under a real X server with a window
    // manager: a missing tool is a failure, not a reason to skip.
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop"})
      QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
               qPrintable(QStringLiteral("%1 is missing (./test.sh installs it)").arg(tool)));
    QVERIFY(prefix_.isValid() && config_.isValid());
    int code = -1;
    Run(QStringLiteral("cmake"),
        {"--install", QStringLiteral(TAVU_TEST_BUILD_ROOT), "--prefix", prefix_.path()},
        QProcessEnvironment::systemEnvironment(), &code, 120000);
    QCOMPARE(code, 0);
    QVERIFY(QFileInfo::exists(Program()));
    QVERIFY(QFileInfo::exists(Library()));
    StartDisplay();
    texts_ = tavu::ReadTextLibraryFile(Library());
    QVERIFY(texts_ != nullptr);
  }

  void cleanupTestCase() {
    if (tavu_.state() != QProcess::NotRunning) {
      tavu_.kill();
      tavu_.waitForFinished();
    }
    for (QProcess* server : {&openbox_, &xvfb_}) {
      if (server->state() == QProcess::NotRunning) continue;
      server->terminate();
      server->waitForFinished();
    }
  }

  void firstStart_severalToolsThenExit_endsAndStoresEverything() {
    StartTavu();
    toolbar_ = WaitForWindow(QStringLiteral("^Tavu$"));
    QVERIFY2(!toolbar_.isEmpty(), "the toolbar window titled Tavu appears");
    for (const char* key : {"1", "2", "5"}) PressKey(toolbar_, QString::fromLatin1(key));
    for (int caption : {11407, 11408, 11411})
      QVERIFY2(!WaitForWindow(ToolTitle(caption)).isEmpty(), qPrintable(ToolTitle(caption)));
    PressKey(toolbar_, QStringLiteral("x"));
    QVERIFY2(Ended(), "X ends the program with three tools open");

    QSettings ini(SettingsFile(), QSettings::IniFormat);
    for (const char* name :
         {"Dice", "CaptionColor", "NormalColor", "SuccessColor", "CriticalSuccessColor", "FailureColor",
          "CriticalFailureColor", "QuickMode", "ShowIcons", "ShowCaptions", "VerticalMode"})
      QVERIFY2(ini.contains(QStringLiteral("Preferences/") + name), name);
    for (const char* section : {"MainForm", "RollForm", "CheckForm", "ContestForm", "OtherForm", "AttackForm",
                                "DefenceForm", "DamageForm", "ReactionForm", "QuickForm"})
      for (const char* value : {"Visible", "Top", "Left", "Height", "Width"})
        QVERIFY2(ini.contains(QStringLiteral("%1/%2").arg(section, value)), section);
    CheckStoredOpen({"RollForm", "CheckForm", "AttackForm"});
  }

  void secondStart_reopensTheToolsAndExitEndsIt() {
    StartTavu();
    toolbar_ = WaitForWindow(QStringLiteral("^Tavu$"));
    QVERIFY(!toolbar_.isEmpty());
    for (int caption : {11407, 11408, 11411})
      QVERIFY2(!WaitForWindow(ToolTitle(caption)).isEmpty(),
               qPrintable(ToolTitle(caption) + " is open again"));
    PressKey(toolbar_, QStringLiteral("x"));
    QVERIFY2(Ended(), "X ends the program");
  }

  // Random keys, some pressed again while a message box is up (the other-dice and damage
  // windows open one from their show step). Every ten keys the boxes are answered and Hide
  // all must leave no tool window on screen. Exit ends the run, also from inside a box.
  void keyStorm_withUnreadableDiceLines_leavesNoWindowBehind_andExitEnds_data() {
    QTest::addColumn<int>("seed");
    QTest::addColumn<QStringList>("lastKeys");  // X ends them
    QTest::addColumn<QStringList>("open");
    QTest::newRow("seed 12, Exit with three tools open")
        << 12 << QStringList{"1", "2", "5"} << QStringList{"RollForm", "CheckForm", "AttackForm"};
    QTest::newRow("seed 2026, Exit in the box of the other-dice window's show step")
        << 2026 << QStringList{"4"} << QStringList{"OtherForm"};
  }

  void keyStorm_withUnreadableDiceLines_leavesNoWindowBehind_andExitEnds() {
    QFETCH(int, seed);
    QFETCH(QStringList, lastKeys);
    QFETCH(QStringList, open);
    QSettings(SettingsFile(), QSettings::IniFormat)
        .setValue("Preferences/Dice", QString::fromLatin1(kUnreadableDice));
    StartTavu();
    toolbar_ = WaitForWindow(QStringLiteral("^Tavu$"));
    QVERIFY(!toolbar_.isEmpty());
    static const char* const keys[] = {"1", "2", "3", "4", "5", "6", "7", "8",
                                       "4", "7", "h", "c", "v", "s", "i", "q"};
    std::mt19937 random(static_cast<unsigned>(seed));
    QString last = QStringLiteral("4");
    int repeats = 0;
    for (int step = 1; step <= 30; ++step) {
      const QStringList boxes = MessageBoxes();
      QString key = QString::fromLatin1(keys[random() % std::size(keys)]);
      if (!boxes.isEmpty() && random() % 3 != 0) {
        key = last;  // the impatient second press
        ++repeats;
      }
      PressKey(boxes.isEmpty() ? toolbar_ : boxes.last(), key);
      last = key;
      QTest::qWait(100);
      const QByteArray where = QStringLiteral("step %1: %2").arg(step).arg(key).toUtf8();
      QVERIFY2(tavu_.state() == QProcess::Running, where.constData());
      if (step % 10 == 0) {
        AnswerBoxesThenHideAll();
        if (QTest::currentTestFailed()) return;
        const QString left =
            Run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", " - Tavu$"}, Environment());
        QVERIFY2(left.isEmpty(), (where + ": Hide all leaves a window on screen").constData());
      }
    }
    QVERIFY2(repeats >= 3, "keys were pressed again while a message box was up");
    for (const QString& key : lastKeys + QStringList{QStringLiteral("x")}) {
      const QStringList boxes = MessageBoxes();
      PressKey(boxes.isEmpty() ? toolbar_ : boxes.last(), key);
      QTest::qWait(300);
    }
    QVERIFY2(Ended(), "X ends the program");
    CheckStoredOpen(open);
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

  // Every translation built is installed beside the English library, and a fresh start on
  // a desktop in its language (LANGUAGE=pt_BR) shows its texts.
  void freshStart_inTheDesktopLanguage_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << QStringLiteral("tavu.dll");
    for (const QString& file : Translations(QStringLiteral(TAVU_TEST_BUILD_ROOT "/bin")))
      QTest::newRow(qPrintable(file)) << file;
  }

  void freshStart_inTheDesktopLanguage() {
    QFETCH(QString, file);
    QCOMPARE(Translations(QFileInfo(Library()).path()),
             Translations(QStringLiteral(TAVU_TEST_BUILD_ROOT "/bin")));
    const QString tag = file == QStringLiteral("tavu.dll") ? QStringLiteral("en-GB") : file.mid(5).chopped(4);
    const std::unique_ptr<tavu::TextLibrary> texts =
        tavu::ReadTextLibraryFile(QFileInfo(Library()).dir().filePath(file));
    QVERIFY(texts != nullptr && !texts->HasNoTexts());
    QTemporaryDir fresh;
    QProcessEnvironment env = Environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), fresh.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), fresh.path());
    env.insert(QStringLiteral("LANGUAGE"), QString(tag).replace(QLatin1Char('-'), QLatin1Char('_')));
    StartTavu(env);
    toolbar_ = WaitForWindow(QStringLiteral("^Tavu$"));
    QVERIFY(!toolbar_.isEmpty());
    PressKey(toolbar_, QStringLiteral("2"));
    const QString check = QStringLiteral("^") +
                          QRegularExpression::escape(QString::fromStdString(texts->Text(11408))) +
                          QStringLiteral(" - Tavu$");
    QVERIFY2(!WaitForWindow(check).isEmpty(), qPrintable(check));
    PressKey(toolbar_, QStringLiteral("x"));
    QVERIFY2(Ended(), "X ends the program");
  }

 private:
  QString Program() const { return prefix_.path() + QStringLiteral("/bin/tavu"); }
  QString Library() const { return prefix_.path() + QStringLiteral("/lib/tavu/tavu.dll"); }
  QString SettingsFile() const { return config_.path() + QStringLiteral("/Tavu/Tavu.ini"); }
  static QStringList Translations(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("tavu-*.dll")}, QDir::Files, QDir::Name);
  }

  QString ToolTitle(int captionText) const {
    return QStringLiteral("^") +
           QRegularExpression::escape(QString::fromStdString(texts_->Text(captionText))) +
           QStringLiteral(" - Tavu$");
  }

  void CheckStoredOpen(const QStringList& open) const {
    QSettings ini(SettingsFile(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("MainForm/Visible")).toString(), QStringLiteral("1"));
    for (const char* section : kToolSections)
      QVERIFY2(ini.value(QStringLiteral("%1/Visible").arg(section)).toString() ==
                   (open.contains(QLatin1String(section)) ? QStringLiteral("1") : QStringLiteral("0")),
               section);
  }

  // Whether the program has ended or ends within ten seconds.
  bool Ended() { return tavu_.state() == QProcess::NotRunning || tavu_.waitForFinished(10000); }

  void AnswerBoxesThenHideAll() {
    for (int answered = 0; answered < 20 && !MessageBoxes().isEmpty(); ++answered) {
      PressKey(MessageBoxes().last(), QStringLiteral("Return"));
      QTest::qWait(150);
    }
    QVERIFY2(MessageBoxes().isEmpty(), "every message box was answered");
    PressKey(toolbar_, QStringLiteral("h"));
    QTest::qWait(300);
  }

  // The visible windows titled Tavu other than the toolbar: message boxes.
  QStringList MessageBoxes() const {
    QStringList ids =
        Run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Tavu$"}, Environment())
            .split('\n', Qt::SkipEmptyParts);
    ids.removeAll(toolbar_);
    return ids;
  }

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
    openbox_.setProcessEnvironment(Environment());
    openbox_.start(QStringLiteral("openbox"), {});
    QVERIFY(openbox_.waitForStarted());
    // The window manager is up once it has announced itself on the root window.
    QTRY_VERIFY_WITH_TIMEOUT(
        Run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}, Environment())
            .contains(QLatin1String("window id")),
        20000);
  }

  void StartTavu() { StartTavu(Environment()); }
  void StartTavu(const QProcessEnvironment& env) {
    if (tavu_.state() != QProcess::NotRunning) {
      tavu_.kill();
      tavu_.waitForFinished();
    }
    tavu_.setProcessEnvironment(env);
    tavu_.start(Program(), {});
    QVERIFY(tavu_.waitForStarted());
  }

  // The id of the first visible window whose title matches, or empty after a timeout.
  QString WaitForWindow(const QString& pattern) {
    for (int attempt = 0; attempt < 150; ++attempt) {
      const QString ids =
          Run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", pattern}, Environment());
      if (!ids.isEmpty()) return ids.split('\n').first();
      QTest::qWait(200);
    }
    qWarning() << "no window matches" << pattern << "; Tavu is" << tavu_.state() << "exit code"
               << tavu_.exitCode() << "and said" << tavu_.readAllStandardError();
    return {};
  }

  void PressKey(const QString& window, const QString& key) {
    // A window that vanished meanwhile (an answered box) must not stall the test.
    Run(QStringLiteral("xdotool"), {"windowactivate", "--sync", window}, Environment(), nullptr, 3000);
    Run(QStringLiteral("xdotool"), {"windowfocus", "--sync", window}, Environment(), nullptr, 3000);
    Run(QStringLiteral("xdotool"), {"key", "--clearmodifiers", key}, Environment());
  }

  std::unique_ptr<tavu::TextLibrary> texts_;
  QTemporaryDir prefix_;
  QTemporaryDir config_;
  QProcess xvfb_;
  QProcess openbox_;
  QProcess tavu_;
  QString toolbar_;
  QString display_;
};

QTEST_MAIN(TestEndToEnd)
#include "test_end_to_end.moc"
