// What start-up leaves out: no image format plugin and no SVG library is loaded before a
// picture needs one, and no window is built that the start has no use for yet, each
// costing memory and start-up time. A process of its own, as any earlier picture (a
// message box's icon) would load them.
#include <QAction>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/run_tavu.h"
#include "app/tavu_application.h"
#include "support/test_environment.h"
#include "ui/shell/main_form.h"

using namespace tavu;

namespace {

// Some time after the other windows exist, for the work that follows them to be done.
constexpr int kSettleMs = 600;

QWidget* TopLevel(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == name) return widget;
  return nullptr;
}

bool HiddenWindowsBuilt() { return TopLevel(QStringLiteral("QuickForm")) != nullptr; }

void Exit() {
  if (auto* main = qobject_cast<TMainForm*>(TopLevel(QStringLiteral("MainForm")))) main->ExitMenuItemClick();
}

// Runs Tavu until its other windows exist and their work is done, then `act` and Exit.
int RunUntilSettled(const std::function<void()>& act) {
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
    if (!HiddenWindowsBuilt()) return;
    poll.stop();
    QTimer::singleShot(kSettleMs, &poll, [&act] {
      act();
      Exit();
    });
  });
  poll.start(20);
  return RunTavu(test::BuiltTextLibraryPath());
}

}  // namespace

class TestStartupFootprint : public QObject {
  Q_OBJECT

 private slots:
  void startUpReadsNoPictureFormats() {
    if (!QFile::exists(QStringLiteral("/proc/self/maps"))) QSKIP("needs /proc");
    test::TemporaryConfig config;
    QStringList loaded;
    QCOMPARE(RunUntilSettled([&loaded] { loaded = test::MappedLibraries(); }), 0);
    QVERIFY(!loaded.isEmpty());
    for (const QString& library : loaded) {
      QVERIFY2(!library.contains(QLatin1String("/imageformats/")), qPrintable(library));
      QVERIFY2(!library.contains(QLatin1String("libQt6Svg")), qPrintable(library));
    }
  }

  // A start that has never shown the characters window does not build it; its menu entry
  // does, and a start after one that left it open builds and shows it again.
  void charactersWindowMadeOnFirstUse() {
    test::TemporaryConfig config;
    bool madeAtStart = true;
    bool shown = false;
    QCOMPARE(RunUntilSettled([&] {
               madeAtStart = TopLevel(QStringLiteral("CharactersForm")) != nullptr;
               TopLevel(QStringLiteral("MainForm"))
                   ->findChild<QAction*>(QStringLiteral("CharactersMenuItem"))
                   ->trigger();
               const QWidget* window = TopLevel(QStringLiteral("CharactersForm"));
               shown = window != nullptr && window->isVisible();
             }),
             0);
    QVERIFY(!madeAtStart);
    QVERIFY(shown);
    bool reopened = false;
    QCOMPARE(RunUntilSettled([&reopened] {
               const QWidget* window = TopLevel(QStringLiteral("CharactersForm"));
               reopened = window != nullptr && window->isVisible();
             }),
             0);
    QVERIFY(reopened);
  }
};

int main(int argc, char** argv) {
  TavuApplication app(argc, argv);
  TestStartupFootprint test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "test_startup_footprint.moc"
