// The toolbar's place under a real X server with a reparenting window manager (openbox):
// every exit stores the place the window manager shows, and the first drag of the caption
// strip after start moves the bar by exactly the mouse's movement.
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "support/x_session.h"

namespace {

// Each run is one start of the program; the fault this guards against showed in about
// half the starts.
constexpr int kRuns = 20;
// On the caption strip: right of the title, inside the strip's height.
const QPoint kGrab(100, 5);
const QPoint kDrag(40, 60);

QString PlaceText(const QPoint& place) { return QStringLiteral("%1,%2").arg(place.x()).arg(place.y()); }

}  // namespace

class TestWindowPlaces : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QStringList missing = tavu::test::XSession::MissingPrograms();
    if (!missing.isEmpty()) {
      const QByteArray why = missing.join(QLatin1Char(' ')).toUtf8() + " missing (./test.sh installs them)";
      // CI must run it: there a missing X server is a failure, not a reason to skip.
      if (qEnvironmentVariableIsSet("TAVU_REQUIRE_X_TESTS")) QFAIL(why.constData());
      QSKIP(why.constData());
    }
    QVERIFY(QFileInfo::exists(Program()));
    QVERIFY2(x_.Start(true), "Xvfb and openbox start");
  }

  void cleanup() { EndTavu(); }

  void exitStoresThePlaceShown() {
    for (int run = 1; run <= kRuns; ++run) {
      const QString bar = StartTavu();
      QVERIFY2(!bar.isEmpty(), "the toolbar appears");
      const QPoint shown = x_.WindowPosition(bar);
      QVERIFY2(ExitTavu(bar), "X stores the settings");
      QVERIFY2(StoredPlace() == shown, qPrintable(QStringLiteral("run %1: shown at %2, stored %3")
                                                      .arg(run)
                                                      .arg(PlaceText(shown), PlaceText(StoredPlace()))));
    }
  }

  void firstDragMovesByTheMouseAndIsStored() {
    for (int run = 1; run <= kRuns; ++run) {
      const QString bar = StartTavu();
      QVERIFY2(!bar.isEmpty(), "the toolbar appears");
      const QPoint before = x_.WindowPosition(bar);
      Drag(before + kGrab, kDrag);
      const QPoint after = WaitForPlace(bar, before + kDrag);
      QVERIFY2(after == before + kDrag,
               qPrintable(QStringLiteral("run %1: dragged by 40,60 from %2, now at %3")
                              .arg(run)
                              .arg(PlaceText(before), PlaceText(after))));
      QVERIFY2(ExitTavu(bar), "X stores the settings");
      QVERIFY2(StoredPlace() == after, qPrintable(QStringLiteral("run %1: shown at %2, stored %3")
                                                      .arg(run)
                                                      .arg(PlaceText(after), PlaceText(StoredPlace()))));
    }
  }

 private:
  static QString Program() { return QStringLiteral(TAVU_TEST_BUILD_ROOT "/bin/tavu"); }
  QString SettingsFile() const { return config_->path() + QStringLiteral("/Tavu/Tavu.ini"); }

  // Starts the program with a fresh settings folder; the toolbar's window id.
  QString StartTavu() {
    config_ = std::make_unique<QTemporaryDir>();
    tavu_.setProcessEnvironment(x_.Environment(config_->path()));
    tavu_.start(Program(), {});
    if (!tavu_.waitForStarted()) return {};
    return x_.WaitForWindow(QStringLiteral("^Tavu$"));
  }

  // Presses X on the toolbar and waits for the stored place. With no tool window open
  // the program ends by itself; it is ended here only if it has not after a while.
  bool ExitTavu(const QString& bar) {
    x_.PressKey(bar, QStringLiteral("x"));
    const bool ended = tavu_.waitForFinished(10000);
    const bool stored =
        QSettings(SettingsFile(), QSettings::IniFormat).contains(QStringLiteral("MainForm/Left"));
    if (!ended) EndTavu();
    return stored;
  }

  void EndTavu() {
    if (tavu_.state() == QProcess::NotRunning) return;
    tavu_.kill();
    tavu_.waitForFinished();
  }

  QPoint StoredPlace() const {
    const QSettings stored(SettingsFile(), QSettings::IniFormat);
    return {stored.value(QStringLiteral("MainForm/Left"), -1).toInt(),
            stored.value(QStringLiteral("MainForm/Top"), -1).toInt()};
  }

  // Presses the left button at a screen point, moves the mouse by an offset in two steps
  // and lets go, as a hand would.
  void Drag(const QPoint& from, const QPoint& by) const {
    const auto moveTo = [this](const QPoint& point) {
      x_.Run(QStringLiteral("xdotool"),
             {"mousemove", "--sync", QString::number(point.x()), QString::number(point.y())});
    };
    moveTo(from);
    x_.Run(QStringLiteral("xdotool"), {"mousedown", "1"});
    moveTo(from + by / 2);
    moveTo(from + by);
    x_.Run(QStringLiteral("xdotool"), {"mouseup", "1"});
  }

  // The window's place once it stands at the expected one, or where it stands after a
  // few seconds.
  QPoint WaitForPlace(const QString& window, const QPoint& expected) const {
    QElapsedTimer clock;
    clock.start();
    QPoint place = x_.WindowPosition(window);
    while (place != expected && clock.elapsed() < 3000) {
      QTest::qWait(50);
      place = x_.WindowPosition(window);
    }
    return place;
  }

  tavu::test::XSession x_;
  std::unique_ptr<QTemporaryDir> config_;
  QProcess tavu_;
};

QTEST_MAIN(TestWindowPlaces)
#include "test_window_places.moc"
