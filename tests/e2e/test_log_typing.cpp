// Typing in the roll log's dialogs with key events that come through a real X server
// and a window manager (openbox): a file name holding every one-key shortcut is saved
// under exactly that name, also while the name field's completer list is open, and x in
// the question before clearing neither exits Tavu nor answers it. The dice list editor
// takes 2d+1 and x3 typed with the main row's digits, saves them as typed and Tavu keeps
// running.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "core/text_ids.h"
#include "core/tool_table.h"
#include "support/test_environment.h"
#include "support/x_session.h"
#include "ui/shell/texts.h"

namespace {

// Every letter and digit that is a shortcut elsewhere.
const QString kTypedName = QStringLiteral("chisqvx12345678.csv");
// An older file whose name the typing starts like, so the completer's list opens.
const QString kOlderFile = QStringLiteral("chisq-old.csv");

}  // namespace

class TestLogTyping : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    TAVU_SKIP_OR_FAIL_WITHOUT_X();
    QVERIFY(QFileInfo::exists(Program()));
    QVERIFY2(x_.Start(true), "Xvfb and openbox start");
  }

  void cleanup() {
    if (tavu_.state() == QProcess::NotRunning) return;
    tavu_.kill();
    tavu_.waitForFinished();
  }

  void logDialogsTypeLettersAndDigits() {
    QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("Documents")));
    const QDir documents(home_.filePath(QStringLiteral("Documents")));
    QFile older(documents.filePath(kOlderFile));
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.close();

    const QString bar = StartTavu();
    QVERIFY2(!bar.isEmpty(), "the toolbar appears");
    // A row to save: the roll window rolls as it opens.
    x_.PressKey(bar, QStringLiteral("1"));
    QVERIFY(!x_.WaitForWindow(tavu::test::ExactTitle(Caption(tavu::InfoOf(tavu::Tool::Roll).captionText)))
                 .isEmpty());
    x_.PressKey(bar, QStringLiteral("1"));
    const QString log = x_.WaitForWindow(tavu::test::ExactTitle(Caption(tavu::text::kRollLog)));
    QVERIFY2(!log.isEmpty(), "the roll log opens as it was at the last exit");

    // The filter field has the focus; Save as is two controls on.
    x_.PressKey(log, QStringLiteral("Tab"));
    Key({"Tab", "space"});
    const QString dialog =
        x_.WaitForWindow(tavu::test::ExactTitle(tavu::test::BuiltText(tavu::text::kRollLogSaveTitle)));
    QVERIFY2(!dialog.isEmpty(), "the save dialog opens");
    Key({"ctrl+a"});
    Type(kTypedName);
    Key({"Return"});
    QVERIFY2(WaitFor([&] { return QFileInfo(documents.filePath(kTypedName)).isFile(); }),
             qPrintable(documents.entryList(QDir::Files).join(QLatin1Char(' '))));
    QCOMPARE(documents.entryList(QDir::Files), (QStringList{kOlderFile, kTypedName}));
    QCOMPARE(tavu_.state(), QProcess::Running);

    // Back in the log, Clear is the next control after Save as.
    Key({"Tab", "space"});
    const QString question = WaitForOtherWindow(tavu::test::ExactTitle(tavu::TitleText()), bar);
    QVERIFY2(!question.isEmpty(), "the question before clearing appears");
    Type(QStringLiteral("x"));
    QTest::qWait(1000);
    QCOMPARE(tavu_.state(), QProcess::Running);
    QVERIFY2(IsShown(question), "x does not answer the question");
    Key({"Escape"});
    QVERIFY(WaitFor([&] { return !IsShown(question); }));

    x_.PressKey(bar, QStringLiteral("x"));
    QVERIFY2(tavu_.waitForFinished(10000), "X on the toolbar still exits");
    const QSettings stored(config_.filePath(QStringLiteral("Tavu/Tavu.ini")), QSettings::IniFormat);
    for (const char* name : {"VerticalMode", "QuickMode"})
      QCOMPARE(stored.value(QStringLiteral("Preferences/") + QLatin1String(name)).toString(),
               QStringLiteral("0"));
    for (const char* name : {"ShowIcons", "ShowCaptions"})
      QCOMPARE(stored.value(QStringLiteral("Preferences/") + QLatin1String(name)).toString(),
               QStringLiteral("1"));
    for (const tavu::ToolInfo& info : tavu::kTools)
      QCOMPARE(stored.value(QLatin1String(info.formName) + QStringLiteral("/Visible")).toString(),
               QStringLiteral("0"));
  }

  void diceListEditorTypesMainRowDigitsAndLetters() {
    const QString bar = StartTavu();
    QVERIFY2(!bar.isEmpty(), "the toolbar appears");
    // F10 opens the menu; the dice list's entry is the seventh.
    x_.PressKey(bar, QStringLiteral("F10"));
    for (int i = 0; i < 7; ++i) Key({"Down"});
    Key({"Return"});
    QVERIFY2(!x_.WaitForWindow(tavu::test::ExactTitle(Caption(tavu::text::kDiceListCaption))).isEmpty(),
             "the dice list editor opens");
    Key({"ctrl+a"});
    Type(QStringLiteral("2d+1"));
    Key({"Return"});
    Type(QStringLiteral("x3"));
    QTest::qWait(500);
    QCOMPARE(tavu_.state(), QProcess::Running);
    Key({"Tab", "space"});  // from the list to OK
    const auto storedDice = [this] {
      const QSettings stored(config_.filePath(QStringLiteral("Tavu/Tavu.ini")), QSettings::IniFormat);
      return stored.value(QStringLiteral("Preferences/Dice")).toString();
    };
    QVERIFY2(WaitFor([&] { return storedDice() == QStringLiteral("2d+1\r\nx3"); }), qPrintable(storedDice()));
    QCOMPARE(tavu_.state(), QProcess::Running);
    x_.PressKey(bar, QStringLiteral("x"));
    QVERIFY2(tavu_.waitForFinished(10000), "x on the toolbar still exits");
  }

 private:
  static QString Program() { return QStringLiteral(TAVU_TEST_BUILD_ROOT "/bin/tavu"); }
  static QString Caption(int text) { return tavu::CaptionOf(tavu::test::BuiltText(text)); }

  // Starts the program with the roll log stored as open, its home, settings and data in
  // folders of the test's own.
  QString StartTavu() {
    QSettings settings(config_.filePath(QStringLiteral("Tavu/Tavu.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("LogForm/Visible"), 1);
    settings.setValue(QStringLiteral("LogForm/Left"), 300);
    settings.setValue(QStringLiteral("LogForm/Top"), 200);
    settings.sync();
    QProcessEnvironment env = x_.Environment(config_.path());
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), data_.path());
    tavu_.setProcessEnvironment(env);
    tavu_.start(Program(), {});
    if (!tavu_.waitForStarted()) return {};
    return x_.WaitForWindow(QStringLiteral("^Tavu$"));
  }

  // Keys and text to the window that has the focus, as a hand would press them.
  void Key(const QStringList& keys) const {
    x_.Run(QStringLiteral("xdotool"), QStringList{"key", "--delay", "80"} + keys);
  }
  void Type(const QString& text) const { x_.Run(QStringLiteral("xdotool"), {"type", "--delay", "80", text}); }

  // Whether the question box is still on the screen.
  bool IsShown(const QString& window) const {
    return x_
        .Run(QStringLiteral("xdotool"),
             {"search", "--onlyvisible", "--name", tavu::test::ExactTitle(tavu::TitleText())})
        .split(QLatin1Char('\n'))
        .contains(window);
  }

  // A window with the title that is not the one given, within ten seconds.
  QString WaitForOtherWindow(const QString& titlePattern, const QString& other) const {
    QString found;
    WaitFor([&] {
      const QStringList ids =
          x_.Run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", titlePattern})
              .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      for (const QString& id : ids)
        if (id != other) found = id;
      return !found.isEmpty();
    });
    return found;
  }

  template <typename Check>
  static bool WaitFor(Check check) {
    QElapsedTimer clock;
    clock.start();
    while (!check()) {
      if (clock.elapsed() > 10000) return false;
      QTest::qWait(100);
    }
    return true;
  }

  tavu::test::XSession x_;
  QTemporaryDir home_;
  QTemporaryDir config_;
  QTemporaryDir data_;
  QProcess tavu_;
};

QTEST_MAIN(TestLogTyping)
#include "test_log_typing.moc"
