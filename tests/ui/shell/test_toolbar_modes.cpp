// The toolbar's three display toggles: after any sequence of them the bar is laid out
// exactly as a fresh start in the mode the sequence ends in.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>
#include <QToolBar>

#include "support/test_environment.h"
#include "ui/shell/main_form.h"
#include "ui/widgets/toolbar_button.h"

using namespace tavu;

namespace {

// The mode as the letters of the toggles that are on: "V" vertical, "I" icons, "S" captions.
QString ModeOf(const TMainForm& main) {
  return QString(main.VerticalMode() ? "V" : "") + (main.ShowIcons() ? "I" : "") +
         (main.ShowCaptions() ? "S" : "");
}

// Everything of the bar's layout that a user sees: the window's size and every button's
// place, size and look.
QString Layout(const TMainForm& main) {
  QString text = QStringLiteral("window %1x%2").arg(main.width()).arg(main.height());
  const auto* bar = main.findChild<QToolBar*>(QStringLiteral("MainToolBar"));
  for (const ToolbarButton* button : bar->findChildren<ToolbarButton*>()) {
    const QRect place = button->geometry();
    text += QStringLiteral("\n%1 %2,%3 %4x%5 style %6 icon %7")
                .arg(button->objectName())
                .arg(place.x())
                .arg(place.y())
                .arg(place.width())
                .arg(place.height())
                .arg(button->toolButtonStyle())
                .arg(!button->icon().isNull());
  }
  return text;
}

// Every sequence of the three toggles, one to four long.
QStringList Sequences() {
  QStringList sequences{QString()};
  QStringList all;
  for (int length = 1; length <= 4; ++length) {
    QStringList longer;
    for (const QString& sequence : sequences) {
      for (const QChar key : QStringLiteral("SIV")) longer << sequence + key;
    }
    all << longer;
    sequences = longer;
  }
  return all;
}

}  // namespace

class TestToolbarModes : public QObject {
  Q_OBJECT

 private slots:
  // The layout of a fresh start in each mode the toggles can reach, from its stored settings.
  void initTestCase() {
    for (const bool vertical : {false, true}) {
      for (const auto& [icons, captions] : {std::pair{true, true}, {true, false}, {false, true}}) {
        test::TemporaryConfig config;
        QDir().mkpath(config.Path() + QStringLiteral("/Tavu"));
        QFile file(config.SettingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Preferences]\nVerticalMode=%1\nShowIcons=%2\nShowCaptions=%3\n")
                       .arg(int(vertical))
                       .arg(int(icons))
                       .arg(int(captions))
                       .toUtf8());
        file.close();
        const auto session = test::MakeSession();
        StartupWindows windows(*session);
        windows.Main()->show();
        QCoreApplication::processEvents();
        fresh_.insert(ModeOf(*windows.Main()), Layout(*windows.Main()));
      }
    }
    QCOMPARE(fresh_.size(), 6);
  }

  void togglesLayOutTheBarAsAFreshStart_data() {
    QTest::addColumn<QString>("keys");
    for (const QString& keys : Sequences()) QTest::newRow(qPrintable(keys)) << keys;
  }
  void togglesLayOutTheBarAsAFreshStart() {
    QFETCH(QString, keys);
    test::StartedApp app;
    TMainForm* main = app.windows->Main();
    main->show();
    for (const QChar key : keys) QTest::keyClick(main, static_cast<Qt::Key>(key.unicode()));
    QCoreApplication::processEvents();
    QCOMPARE(Layout(*main), fresh_.value(ModeOf(*main)));
  }

 private:
  QMap<QString, QString> fresh_;
};

QTEST_MAIN(TestToolbarModes)
#include "test_toolbar_modes.moc"
