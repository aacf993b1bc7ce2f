// The program's run: the missing-library stop and a whole run from start to Exit.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "ui/shell/main_form.h"
#include "textlib/text_library.h"
#include "app/run_tavu.h"
#include "support/test_environment.h"

using namespace tavu;

namespace {

QMessageBox* OpenMessageBox() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) return box;
  }
  return nullptr;
}

TMainForm* ShownMainForm() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* main = qobject_cast<TMainForm*>(widget); main != nullptr && main->isVisible()) return main;
  }
  return nullptr;
}

}  // namespace

class TestStartup : public QObject {
  Q_OBJECT

 private slots:
  void missingLibraryStopsWithoutTouchingSettings() {
    test::TemporaryConfig config;
    const QString path = config.Path() + QStringLiteral("/nowhere/tavu.dll");
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool mainShown = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      QMessageBox* box = OpenMessageBox();
      if (box == nullptr) return;
      text = box->text();
      title = box->windowTitle();
      icon = box->icon();
      buttons = static_cast<int>(box->buttons().size());
      mainShown = ShownMainForm() != nullptr;
      box->button(QMessageBox::Ok)->click();
    });
    poll.start(20);
    QCOMPARE(RunTavu(path), 1);
    QCOMPARE(text, QStringLiteral("Unable to load ") + path);
    QCOMPARE(title, QStringLiteral("Tavu"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    QVERIFY(!mainShown);
    QVERIFY(QDir(config.Path()).isEmpty());
  }

  void runEndsWithExitAndStoresSettings() {
    test::TemporaryConfig config;
    bool sawMain = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      TMainForm* main = ShownMainForm();
      if (main == nullptr) return;
      sawMain = true;
      QTest::keyClick(main, Qt::Key_2);
      QTest::keyClick(main, Qt::Key_X);
    });
    poll.start(20);
    QCOMPARE(RunTavu(test::BuiltTextLibraryPath()), 0);
    QVERIFY(sawMain);
    QSettings stored(config.SettingsFile(), QSettings::IniFormat);
    QCOMPARE(stored.value("CheckForm/Visible").toString(), QStringLiteral("1"));
    QCOMPARE(stored.value("MainForm/Visible").toString(), QStringLiteral("1"));
  }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
