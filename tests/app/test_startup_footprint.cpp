// What start-up leaves out: no image format plugin and no SVG library is loaded before a
// picture needs one, each costing memory and start-up time. A process of its own, as any
// earlier picture (a message box's icon) would load them.
#include <QFile>
#include <QTest>
#include <QTimer>

#include "app/run_tavu.h"
#include "app/tavu_application.h"
#include "support/test_environment.h"
#include "ui/shell/main_form.h"

using namespace tavu;

namespace {

// Some time after the other windows exist, for the work that follows them to be done.
constexpr int kSettleMs = 600;

bool HiddenWindowsBuilt() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == QLatin1String("QuickForm")) return true;
  return false;
}

}  // namespace

class TestStartupFootprint : public QObject {
  Q_OBJECT

 private slots:
  void startUpReadsNoPictureFormats() {
    if (!QFile::exists(QStringLiteral("/proc/self/maps"))) QSKIP("needs /proc");
    test::TemporaryConfig config;
    QStringList loaded;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      if (!HiddenWindowsBuilt()) return;
      poll.stop();
      QTimer::singleShot(kSettleMs, this, [&] {
        loaded = test::MappedLibraries();
        for (QWidget* widget : QApplication::topLevelWidgets())
          if (auto* main = qobject_cast<TMainForm*>(widget)) main->ExitMenuItemClick();
      });
    });
    poll.start(20);
    QCOMPARE(RunTavu(test::BuiltTextLibraryPath()), 0);
    QVERIFY(!loaded.isEmpty());
    for (const QString& library : loaded) {
      QVERIFY2(!library.contains(QLatin1String("/imageformats/")), qPrintable(library));
      QVERIFY2(!library.contains(QLatin1String("libQt6Svg")), qPrintable(library));
    }
  }
};

int main(int argc, char** argv) {
  TavuApplication app(argc, argv);
  TestStartupFootprint test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "test_startup_footprint.moc"
