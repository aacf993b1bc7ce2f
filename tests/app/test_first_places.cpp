// Where the windows open when no place is stored for them: each tool window, the roll
// log and the dialogs at a place of its own, wholly on the screen; a stored place wins.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QTest>

#include "support/scripted_dice.h"
#include "support/test_environment.h"
#include "ui/accessory/about_form.h"
#include "ui/accessory/edit_form.h"
#include "ui/rolllog/log_form.h"
#include "ui/shell/config_form.h"
#include "ui/shell/main_form.h"
#include "ui/shell/quick_form.h"

using namespace tavu;

namespace {

// One run of the program, with the steps these tests take in it.
struct Run : test::ProgramRun {
  // Opens every tool with its button and the roll log from the menu.
  void OpenEverything() const {
    for (const ToolInfo& info : kTools) session->Tools().Click(info.tool);
    windows->Main()->findChild<QAction*>(QStringLiteral("RollLogMenuItem"))->trigger();
  }
  // Turns quick mode on and rolls a check, whose result goes to the quick window.
  void QuickCheck() const {
    windows->Main()->findChild<QAction*>(QStringLiteral("QuickModeMenuItem"))->trigger();
    session->Tools().Click(Tool::Check);
    test::ScriptedDice dice(*session, {1, 2, 3});
    session->Tools().Window(Tool::Check)->findChild<QAbstractButton*>(QStringLiteral("CheckButton"))->click();
  }
  void Exit() const { windows->Main()->findChild<QAction*>(QStringLiteral("ExitMenuItem"))->trigger(); }
};

// Every window given lies on its screen's work area, and no two share a corner.
void CheckApartOnTheScreen(const QList<const QWidget*>& windows) {
  QSet<QPoint> corners;
  for (const QWidget* window : windows) {
    const QRect frame = window->frameGeometry();
    const QRect area = window->screen()->availableGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 is off %6x%7")
                                                  .arg(window->objectName())
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())
                                                  .arg(area.width())
                                                  .arg(area.height())));
    QVERIFY2(!corners.contains(frame.topLeft()), qPrintable(window->objectName() + " shares its place"));
    corners.insert(frame.topLeft());
  }
}

QList<const QWidget*> ToolsAndLog(const Run& run) {
  QList<const QWidget*> windows;
  for (const ToolInfo& info : kTools) windows << run.session->Tools().Window(info.tool);
  windows << run.windows->Log();
  return windows;
}

}  // namespace

class TestFirstPlaces : public QObject {
  Q_OBJECT

 private slots:
  void firstStartOpensEveryWindowApartOnTheScreen() {
    test::TemporaryConfig config;
    const Run run;
    run.OpenEverything();
    QList<const QWidget*> windows = ToolsAndLog(run);
    for (const QWidget* window : windows) QVERIFY(window->isVisible());
    const TConfigForm preferences(*run.session);
    const TEditForm editor(*run.session);
    const TAboutForm about(*run.session);
    windows << &preferences << &editor << &about;
    CheckApartOnTheScreen(windows);
  }

  // Windows never opened in the first run are stored at their first places, not at the
  // corner every window has before it is placed.
  void secondStartKeepsThePlacesApart() {
    test::TemporaryConfig config;
    QPoint rollPlace;
    {
      const Run run;
      run.session->Tools().Click(Tool::Roll);
      rollPlace = run.session->Tools().Window(Tool::Roll)->pos();
      run.Exit();
    }
    const Run run;
    run.OpenEverything();
    CheckApartOnTheScreen(ToolsAndLog(run));
    QCOMPARE(run.session->Tools().Window(Tool::Roll)->pos(), rollPlace);
  }

  void storedPlaceWins() {
    test::TemporaryConfig config;
    QDir().mkpath(config.Path() + QStringLiteral("/Tavu"));
    QFile file(config.SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[CheckForm]\nTop=41\nLeft=37\n[LogForm]\nTop=60\nLeft=90\n");
    file.close();
    const Run run;
    run.OpenEverything();
    QCOMPARE(run.session->Tools().Window(Tool::Check)->pos(), QPoint(37, 41));
    QCOMPARE(run.windows->Log()->pos(), QPoint(90, 60));
    // The others still take their own places.
    QList<const QWidget*> others = ToolsAndLog(run);
    others.removeAll(run.session->Tools().Window(Tool::Check));
    others.removeAll(run.windows->Log());
    CheckApartOnTheScreen(others);
  }

  // With no place stored the quick window stands clear below the always-on-top toolbar;
  // the place it took is stored, and a stored place wins.
  void quickWindowOpensBelowTheToolbar() {
    test::TemporaryConfig config;
    QPoint firstPlace;
    {
      const Run run;
      run.QuickCheck();
      const QWidget* quick = run.windows->Quick();
      const QWidget* toolbar = run.windows->Main();
      QVERIFY(quick->isVisible());
      QVERIFY2(!quick->frameGeometry().intersects(toolbar->frameGeometry()),
               qPrintable(QStringLiteral("quick window at %1,%2").arg(quick->x()).arg(quick->y())));
      QVERIFY(quick->frameGeometry().top() > toolbar->frameGeometry().bottom());
      CheckApartOnTheScreen({quick});
      firstPlace = quick->pos();
      run.Exit();
    }
    {
      const Run run;
      run.QuickCheck();
      QCOMPARE(run.windows->Quick()->pos(), firstPlace);
    }
    QSettings stored(config.SettingsFile(), QSettings::IniFormat);
    stored.setValue(QStringLiteral("QuickForm/Left"), 37);
    stored.setValue(QStringLiteral("QuickForm/Top"), 41);
    stored.sync();
    const Run run;
    run.QuickCheck();
    QCOMPARE(run.windows->Quick()->pos(), QPoint(37, 41));
  }
};

QTEST_MAIN(TestFirstPlaces)
#include "test_first_places.moc"
