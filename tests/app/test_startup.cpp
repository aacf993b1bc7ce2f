// The program's run: the missing-library stop, and whole runs from start to every way of ending.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/run_tavu.h"
#include "app/tavu_application.h"
#include "support/modal_answer.h"
#include "support/test_environment.h"
#include "textlib/text_library.h"
#include "ui/accessory/edit_form.h"
#include "ui/characters/characters_form.h"
#include "ui/shell/config_form.h"
#include "ui/shell/main_form.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/session.h"

using namespace tavu;

namespace {

// Returns the first visible message box among the top-level windows, or null. Hidden boxes are
// skipped, so only a box that is actually up counts.
QMessageBox* OpenMessageBox() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) return box;
  }
  return nullptr;
}

// Matches by object name whether or not the window is shown. Callers use it to learn whether a
// window has been built at all, not whether it is open. Returns the first match or null.
QWidget* TopLevel(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == name) return widget;
  return nullptr;
}

// Sorted so that comparisons do not depend on the order Qt lists top-level widgets. For example, a
// shown check window and toolbar give {"CheckForm", "MainForm"}.
QStringList VisibleTopLevels() {
  QStringList names;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible()) names << widget->objectName();
  names.sort();
  return names;
}

// Stays null until the toolbar is visible. The polling lambdas below use its first non-null result
// as the sign that the run is under way.
TMainForm* ShownMainForm() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* main = qobject_cast<TMainForm*>(widget); main != nullptr && main->isVisible()) return main;
  }
  return nullptr;
}

// Types 2 (Check) as soon as the main window is exposed, before its first frame is
// drawn and before any other window exists, and notes whether that frame had been drawn
// when the check window opened.
class EarlyTypist : public QObject {
 public:
  // Guards the key so it is sent on the first Expose of the main window only.
  bool typed = false;
  // The test expects false: CheckForm must not exist yet when the key goes in.
  bool builtBeforeTyping = false;
  // Set by any paint event on the main form, the main window's first frame included.
  bool painted = false;
  // A snapshot of painted taken at the moment CheckForm receives its Show event.
  bool paintedBeforeCheckOpened = false;

 protected:
  // Installed on the application, so it sees every object's events. It always returns false, so
  // nothing is swallowed. Expose arrives on the QWindow from windowHandle(), while Paint arrives
  // on the widget itself, hence the two different comparisons.
  bool eventFilter(QObject* watched, QEvent* event) override {
    TMainForm* main = ShownMainForm();
    if (main != nullptr && event->type() == QEvent::Expose && watched == main->windowHandle() && !typed) {
      typed = true;
      builtBeforeTyping = TopLevel(QStringLiteral("CheckForm")) != nullptr;
      // Sent from inside the Expose handling, so the key reaches the main form ahead of whatever
      // drawing follows that expose.
      QTest::keyClick(main, Qt::Key_2);
    }
    if (watched == main && event->type() == QEvent::Paint) painted = true;
    if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("CheckForm"))
      paintedBeforeCheckOpened = painted;
    return false;
  }
};

}  // namespace

class TestStartup : public QObject {
  Q_OBJECT

 private slots:
  // The library path points into a folder that does not exist. RunTavu must show one critical box,
  // never show the toolbar, return 1 and write nothing to settings.
  void missingLibraryStopsWithoutTouchingSettings() {
    test::TemporaryConfig config;
    const QString path = config.Path() + QStringLiteral("/nowhere/tavu.dll");
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool mainShown = false;
    // RunTavu blocks in its own event loop, so the test can only look at the box from a timer
    // firing every 20 ms inside that loop.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      QMessageBox* box = OpenMessageBox();
      if (box == nullptr) return;
      text = box->text();
      title = box->windowTitle();
      icon = box->icon();
      buttons = static_cast<int>(box->buttons().size());
      mainShown = ShownMainForm() != nullptr;
      // Clicking Ok closes the box, which lets RunTavu go on and return.
      box->button(QMessageBox::Ok)->click();
    });
    poll.start(20);
    QCOMPARE(RunTavu(path), 1);
    QCOMPARE(text, QStringLiteral("Unable to load ") + path);
    QCOMPARE(title, QStringLiteral("Tavu"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    QVERIFY(!mainShown);
    // An empty temporary config folder shows that no settings file was created.
    QVERIFY(QDir(config.Path()).isEmpty());
  }

  // Every way a run ends, from several states: the loop ends (rather than the watchdog
  // ending it) and the settings hold the windows open at that moment.
  void runEnds_storesSettings_data() {
    // Steps are names interpreted by RunStep, in order.
    QTest::addColumn<QStringList>("steps");
    // Windows that must be stored as Visible=1. Every other tool section must be stored as 0.
    QTest::addColumn<QStringList>("open");
    QTest::newRow("check window, X") << QStringList{"2", "X"} << QStringList{"CheckForm"};
    QTest::newRow("three tools, X") << QStringList{"1", "2", "5", "X"}
                                    << QStringList{"RollForm", "CheckForm", "AttackForm"};
    // All eight tools are opened before V and Ctrl+X, so all eight sections must read 1.
    QTest::newRow("every tool in vertical mode, Ctrl+X")
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "V", "Ctrl+X"}
        << QStringList{"RollForm",   "CheckForm",   "ContestForm", "OtherForm",
                       "AttackForm", "DefenceForm", "DamageForm",  "ReactionForm"};
    QTest::newRow("quick window, menu Exit")
        << QStringList{"Q", "quick", "Exit menu"} << QStringList{"QuickForm"};
    QTest::newRow("after preferences and the editor, X")
        << QStringList{"preferences", "4", "7", "editor", "X"} << QStringList{"OtherForm", "DamageForm"};
    // The editor's text types a plain x: Exit there needs Ctrl.
    QTest::newRow("Ctrl+X typed in the editor")
        << QStringList{"1", "3", "Ctrl+X in editor"} << QStringList{"RollForm", "ContestForm"};
    // Closing the toolbar itself must end the run and still store the tools as open.
    QTest::newRow("main window closed")
        << QStringList{"6", "8", "close"} << QStringList{"DefenceForm", "ReactionForm"};
    QTest::newRow("platform quit request")
        << QStringList{"1", "2", "5", "quit"} << QStringList{"RollForm", "CheckForm", "AttackForm"};
  }

  // Each row runs the real program with its own temporary settings and its own steps.
  void runEnds_storesSettings() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, open);
    test::TemporaryConfig config;
    bool ran = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      TMainForm* main = ShownMainForm();
      // The poll keeps firing after the steps. The ran flag stops them from running a second time.
      if (main == nullptr || ran) return;
      ran = true;
      // All steps run in order inside this single timer callback.
      for (const QString& step : steps) RunStep(main, step);
    });
    poll.start(20);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // After 10 s the loop is ended with 99. A run that never ends by itself then fails the
    // comparison with 0 rather than hanging the test.
    connect(&watchdog, &QTimer::timeout, this, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    QCOMPARE(RunTavu(test::BuiltTextLibraryPath()), 0);
    QVERIFY(ran);
    QSettings stored(config.SettingsFile(), QSettings::IniFormat);
    // The toolbar is stored as visible however the run ended, the "main window closed" row
    // included.
    QCOMPARE(stored.value("MainForm/Visible").toString(), QStringLiteral("1"));
    // Every section is checked, not only those in open. In "check window, X", CheckForm must read
    // 1 and the other eight sections must read 0.
    for (const char* section : {"RollForm", "CheckForm", "ContestForm", "OtherForm", "AttackForm",
                                "DefenceForm", "DamageForm", "ReactionForm", "QuickForm"})
      QVERIFY2(stored.value(QStringLiteral("%1/Visible").arg(section)).toString() ==
                   (open.contains(QLatin1String(section)) ? QStringLiteral("1") : QStringLiteral("0")),
               section);
  }

  // The windows other than the toolbar are made after its first frame; the tools stored
  // as open open all the same, the roll log too.
  void toolsStoredOpenOpenAtStart() {
    test::TemporaryConfig config;
    // Creates the Tavu subfolder so the hand-written settings file below can be created in it.
    QDir().mkpath(config.Path() + QStringLiteral("/Tavu"));
    QFile file(config.SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // ReactionForm is stored closed, to show that a section that is present but set to 0 stays
    // shut.
    file.write(
        "[CheckForm]\nVisible=1\n[DamageForm]\nVisible=1\n[ReactionForm]\nVisible=0\n"
        "[LogForm]\nVisible=1\n");
    file.close();
    QStringList shown, down;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      TMainForm* main = ShownMainForm();
      // QuickForm is built with the other windows but never shown. Its existence marks the point
      // at which all of them have been made.
      if (main == nullptr || TopLevel(QStringLiteral("QuickForm")) == nullptr) return;
      // Stopped so the snapshot is taken exactly once.
      poll.stop();
      shown = VisibleTopLevels();
      // Collects the checked buttons on the toolbar. These are the tools it shows as open.
      for (QAbstractButton* button : main->findChildren<QAbstractButton*>())
        if (button->isChecked()) down << button->objectName();
      down.sort();
      main->ExitMenuItemClick();
    });
    poll.start(20);
    QCOMPARE(RunTavu(test::BuiltTextLibraryPath()), 0);
    // QuickForm is absent because it is built but hidden. LogForm appears even though it has no
    // toolbar button among those checked.
    QCOMPARE(shown, QStringList({"CheckForm", "DamageForm", "LogForm", "MainForm"}));
    // Only the two tools stored as open have their buttons down. ReactionForm and the log add
    // none.
    QCOMPARE(down, QStringList({"CheckButton", "DamageButton"}));
  }

  // Character files named at start open after those reopened from the last run: the
  // last named is the page shown, and what went wrong with one stays said.
  void filesNamedAtStartOpenAfterTheReopenedOnes() {
    test::TemporaryConfig config;
    const QString fixtures = QStringLiteral(TAVU_TEST_SOURCE_DIR "/fixtures/characters/");
    QDir().mkpath(config.Path() + QStringLiteral("/Tavu"));
    {
      // Scoped so that this QSettings is destroyed, and its value written out, before the run
      // reads the file.
      QSettings stored(config.SettingsFile(), QSettings::IniFormat);
      stored.setValue("CharactersForm/Files", fixtures + QStringLiteral("v5_mage.gcs"));
    }
    QStringList paths;
    int page = -1;
    QString message;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      auto* characters = qobject_cast<TCharactersForm*>(TopLevel(QStringLiteral("CharactersForm")));
      // Waits until at least two files are open: the reopened one plus the good file named at
      // start.
      if (characters == nullptr || characters->OpenPaths().size() < 2) return;
      poll.stop();
      paths = characters->OpenPaths();
      page = characters->findChild<QTabWidget*>(QStringLiteral("CharacterTabs"))->currentIndex();
      message = characters->findChild<QLabel*>(QStringLiteral("CharactersMessageLabel"))->text();
      ShownMainForm()->ExitMenuItemClick();
    });
    poll.start(20);
    // Two files are named at start. damaged.gcs is expected to fail to open.
    QCOMPARE(RunTavu(test::BuiltTextLibraryPath(),
                     {fixtures + QStringLiteral("v4_archer.gcs"), fixtures + QStringLiteral("damaged.gcs")}),
             0);
    // The file reopened from the last run comes first and the named one after it. The damaged file
    // is absent from the list.
    QCOMPARE(paths, QStringList({fixtures + QStringLiteral("v5_mage.gcs"),
                                 fixtures + QStringLiteral("v4_archer.gcs")}));
    // Page 1 is v4_archer.gcs, the last named file that opened.
    QCOMPARE(page, 1);
    // The message label must still name the damaged file after the other file has opened.
    QVERIFY2(message.contains(QStringLiteral("damaged.gcs")), qPrintable(message));
  }

  // The stored Language picks the library beside the English one; a missing one gives
  // way to the desktop's language (English in the tests' environment).
  void storedLanguage_choosesTheLibrary_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("check");
    // Each row gives the stored Language and the text expected on CheckButton.
    QTest::newRow("German") << "de"
                            << "Probe";
    QTest::newRow("Brazilian Portuguese") << "pt-BR"
                                          << "Teste";
    QTest::newRow("missing library") << "it"
                                     << "Check";
    // An empty value means no Language key is written at all.
    QTest::newRow("nothing stored") << ""
                                    << "Check";
  }

  void storedLanguage_choosesTheLibrary() {
    QFETCH(QString, stored);
    QFETCH(QString, check);
    test::TemporaryConfig config;
    QTemporaryDir folder;
    // Copies the English library and its two language siblings into one folder, so they sit beside
    // the tavu.dll path handed to RunTavu.
    for (const char* name : {"tavu.dll", "tavu-de.dll", "tavu-pt-BR.dll"})
      QVERIFY(QFile::copy(QStringLiteral(TAVU_LANGUAGE_FIXTURES "/") + QLatin1String(name),
                          folder.filePath(QLatin1String(name))));
    if (!stored.isEmpty())
      QSettings(config.SettingsFile(), QSettings::IniFormat).setValue("Preferences/Language", stored);
    QString shown;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      TMainForm* main = ShownMainForm();
      if (main == nullptr) return;
      poll.stop();
      // The button's text shows which library supplied the labels.
      shown = main->findChild<QAbstractButton*>(QStringLiteral("CheckButton"))->text();
      main->ExitMenuItemClick();
    });
    poll.start(20);
    QCOMPARE(RunTavu(folder.filePath(QStringLiteral("tavu.dll"))), 0);
    QCOMPARE(shown, check);
    // The stored value is left untouched. An "it" with no library stays "it", and an absent key
    // reads back as the empty default.
    QCOMPARE(QSettings(config.SettingsFile(), QSettings::IniFormat)
                 .value("Preferences/Language", QString())
                 .toString(),
             stored);
  }

  // A key typed before the toolbar's first frame is drawn finds the window it opens
  // made: input makes the other windows at once.
  void keyTypedAtOnceReachesItsWindow() {
    test::TemporaryConfig config;
    EarlyTypist typist;
    // Installed before the run and removed after it, since the filter object lives on this test's
    // stack.
    qApp->installEventFilter(&typist);
    QStringList shown, down;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      QWidget* check = TopLevel(QStringLiteral("CheckForm"));
      // Waits until the key's window is actually visible, not merely built.
      if (check == nullptr || !check->isVisible()) return;
      poll.stop();
      TMainForm* main = ShownMainForm();
      shown = VisibleTopLevels();
      if (main->findChild<QAbstractButton*>(QStringLiteral("CheckButton"))->isChecked())
        down << "CheckButton";
      main->ExitMenuItemClick();
    });
    poll.start(20);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] { QCoreApplication::exit(99); });
    // As in runEnds_storesSettings: a run that never ends fails with 99 instead of hanging.
    watchdog.start(10000);
    QCOMPARE(RunTavu(test::BuiltTextLibraryPath()), 0);
    qApp->removeEventFilter(&typist);
    // The key was sent, and at that moment CheckForm did not exist yet. So the input itself must
    // have caused the windows to be made.
    QVERIFY(typist.typed && !typist.builtBeforeTyping);
    // CheckForm opened before the toolbar's first paint.
    QVERIFY(!typist.paintedBeforeCheckOpened);
    // Only CheckForm and the toolbar are visible. The hidden windows built alongside them do not
    // appear.
    QCOMPARE(shown, QStringList({"CheckForm", "MainForm"}));
    QCOMPARE(down, QStringList{"CheckButton"});
  }

 private:
  // Turns a step name into an action on the running program. Any name not listed is sent as a
  // single key click.
  static void RunStep(TMainForm* main, const QString& step) {
    // Finds the menu action by object name and triggers it. An unknown name would leave findChild
    // returning null.
    const auto trigger = [main](const char* entry) {
      main->findChild<QAction*>(QLatin1String(entry))->trigger();
    };
    if (step == QLatin1String("Ctrl+X")) {
      // Ctrl+X on the toolbar. The same key without Ctrl is the plain X step handled at the end.
      QTest::keyClick(main, Qt::Key_X, Qt::ControlModifier);
    } else if (step == QLatin1String("quick")) {
      // The run's own quick window, as a tool in quick mode reaches it.
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* quick = qobject_cast<TQuickForm*>(widget))
          quick->ShowResult(QStringLiteral("Roll"), QStringLiteral("7"), {}, {});
    } else if (step == QLatin1String("Exit menu")) {
      trigger("ExitMenuItem");
    } else if (step == QLatin1String("editor")) {
      // The answer is registered before the trigger, so it is in place when the editor opens as a
      // modal form. The answer simply closes the editor.
      test::AnswerModal<TEditForm>([](TEditForm* form) { form->close(); });
      trigger("EditDiceMenuItem");
    } else if (step == QLatin1String("preferences")) {
      test::AnswerModal<TConfigForm>([](TConfigForm* form) { form->close(); });
      // Same pattern as the editor step: the preferences form is closed as soon as it opens.
      trigger("PreferencesMenuItem");
    } else if (step == QLatin1String("Ctrl+X in editor")) {
      test::AnswerModal<TEditForm>([](TEditForm* form) {
        // Ctrl+X is sent to the editor's DiceMemo. A plain x there would only be typed as text.
        QTest::keyClick(test::Control<QWidget>(form, "DiceMemo"), Qt::Key_X, Qt::ControlModifier);
      });
      trigger("EditDiceMenuItem");
    } else if (step == QLatin1String("close")) {
      // Closes the toolbar window directly, as the user would with its window frame.
      main->close();
    } else if (step == QLatin1String("quit")) {
      // What the platform sends when the session ends or the user quits from outside.
      QEvent quit(QEvent::Quit);
      // Delivered synchronously to the application object, the TavuApplication created in main.
      QCoreApplication::sendEvent(qApp, &quit);
    } else {
      // Uses the first character's code as the key. For digits and capital letters, Qt key codes
      // equal the character codes: "2" gives Qt::Key_2 and "X" gives Qt::Key_X.
      QTest::keyClick(main, static_cast<Qt::Key>(step.at(0).unicode()));
    }
  }
};

// The program's own application object, whose handling of quit requests is under test.
int main(int argc, char** argv) {
  // Created before the test object, since RunTavu and the quit step both need this application
  // already in place.
  TavuApplication app(argc, argv);
  TestStartup test;
  // qExec runs each private slot, and runs each data-driven one once per row.
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "test_startup.moc"
