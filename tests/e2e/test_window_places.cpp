// Window places under a real X server with a reparenting window manager (openbox):
// every exit stores the place the window manager shows the toolbar at, the first drag of
// its caption strip after start moves the bar by exactly the mouse's movement, and at a
// first start the tool windows cascade from just below the bar.
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "core/tool_table.h"
#include "support/test_environment.h"
#include "support/x_session.h"
#include "ui/shell/texts.h"

namespace {

// Each run is one start of the program; the fault this guards against showed in about
// half the starts.
constexpr int kRuns = 20;
// The tool windows' first places went wrong in about one start in five.
constexpr int kCascadeRuns = 5;
const QRect kScreen(0, 0, 1280, 1024);
// On the caption strip: right of the title, inside the strip's height.
const QPoint kGrab(100, 5);
const QPoint kDrag(40, 60);
// Long enough for the work the program does right after its first frame.
constexpr int kStartUpWorkMs = 1500;

QString PlaceText(const QPoint& place) { return QStringLiteral("%1,%2").arg(place.x()).arg(place.y()); }

QString ToolTitle(const tavu::ToolInfo& info) {
  return QStringLiteral("^") +
         QRegularExpression::escape(tavu::CaptionOf(tavu::test::BuiltText(info.captionText))) +
         QStringLiteral("$");
}

// A window's stored place and inside size.
QRect StoredRect(const QSettings& stored, const char* section) {
  const auto value = [&](const char* name) {
    return stored.value(QString::fromLatin1(section) + QLatin1Char('/') + QLatin1String(name), -1).toInt();
  };
  return {value("Left"), value("Top"), value("Width"), value("Height")};
}

}  // namespace

class TestWindowPlaces : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    TAVU_SKIP_OR_FAIL_WITHOUT_X();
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

  // Each tool opened by its key at a first start stands where it was asked to (so exit
  // stores that place), a step right of and below the one before, the first just below
  // the bar at its left edge, all on the screen.
  void firstStartCascadesTheToolsJustBelowTheBar() {
    for (int run = 1; run <= kCascadeRuns; ++run) {
      const QString bar = StartTavu();
      QVERIFY2(!bar.isEmpty(), "the toolbar appears");
      for (const tavu::ToolInfo& info : tavu::kTools) {
        x_.PressKey(bar, QString(QLatin1Char(info.key)));
        QVERIFY2(!x_.WaitForWindow(ToolTitle(info)).isEmpty(), info.formName);
      }
      QVERIFY2(ExitTavu(bar), "X stores the settings");
      const QSettings stored(SettingsFile(), QSettings::IniFormat);
      const QRect main = StoredRect(stored, "MainForm");
      const QPoint first = StoredRect(stored, "RollForm").topLeft();
      const QPoint step = StoredRect(stored, "CheckForm").topLeft() - first;
      const QString steps = QStringLiteral("run %1: roll at %2, check at %3")
                                .arg(run)
                                .arg(PlaceText(first), PlaceText(first + step));
      QVERIFY2(first == QPoint(main.left(), main.top() + main.height()), qPrintable(steps));
      QVERIFY2(step.x() > 0 && step.x() == step.y(), qPrintable(steps));
      for (const tavu::ToolInfo& info : tavu::kTools) {
        const QRect window = StoredRect(stored, info.formName);
        const QPoint expected = first + step * static_cast<int>(info.tool);
        const QString where =
            QStringLiteral("run %1: %2 at %3, expected %4")
                .arg(run)
                .arg(QLatin1String(info.formName), PlaceText(window.topLeft()), PlaceText(expected));
        QVERIFY2(window.topLeft() == expected, qPrintable(where));
        QVERIFY2(kScreen.contains(window), qPrintable(where));
      }
    }
  }

  // Tools closed before an exit open at the next start where they stood, after the
  // program has made them ready ahead (their platform windows among it), and that exit
  // stores the same places again.
  void secondStartOpensTheToolsWhereTheyStood() {
    for (int run = 1; run <= kCascadeRuns; ++run) {
      QString bar = StartTavu();
      QVERIFY2(!bar.isEmpty(), "the toolbar appears");
      QHash<QString, QPoint> shown;
      for (const tavu::ToolInfo& info : tavu::kTools) {
        x_.PressKey(bar, QString(QLatin1Char(info.key)));
        const QString window = x_.WaitForWindow(ToolTitle(info));
        QVERIFY2(!window.isEmpty(), info.formName);
        shown.insert(QLatin1String(info.formName), x_.WindowPosition(window));
      }
      for (const tavu::ToolInfo& info : tavu::kTools) x_.PressKey(bar, QString(QLatin1Char(info.key)));
      QVERIFY2(ExitTavu(bar), "X stores the settings");
      const QString before = StoredToolPlaces();

      bar = StartTavu(Settings::Kept);
      QVERIFY2(!bar.isEmpty(), "the toolbar appears again");
      QTest::qWait(kStartUpWorkMs);
      for (const tavu::ToolInfo& info : tavu::kTools) {
        x_.PressKey(bar, QString(QLatin1Char(info.key)));
        const QString window = x_.WaitForWindow(ToolTitle(info));
        QVERIFY2(!window.isEmpty(), info.formName);
        const QPoint expected = shown.value(QLatin1String(info.formName));
        const QPoint at = WaitForPlace(window, expected);
        QVERIFY2(at == expected,
                 qPrintable(QStringLiteral("run %1: %2 at %3, first at %4")
                                .arg(run)
                                .arg(QLatin1String(info.formName), PlaceText(at), PlaceText(expected))));
      }
      QVERIFY2(ExitTavu(bar), "X stores the settings again");
      QCOMPARE(StoredToolPlaces(), before);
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

  enum class Settings { Fresh, Kept };

  // Starts the program, with a fresh settings folder or the last one; the toolbar's
  // window id.
  QString StartTavu(Settings settings = Settings::Fresh) {
    if (settings == Settings::Fresh || config_ == nullptr) config_ = std::make_unique<QTemporaryDir>();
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

  // Every tool window's stored place and size, as one text.
  QString StoredToolPlaces() const {
    const QSettings stored(SettingsFile(), QSettings::IniFormat);
    QStringList places;
    for (const tavu::ToolInfo& info : tavu::kTools) {
      const QRect rect = StoredRect(stored, info.formName);
      places << QStringLiteral("%1 %2,%3 %4x%5")
                    .arg(QLatin1String(info.formName))
                    .arg(rect.left())
                    .arg(rect.top())
                    .arg(rect.width())
                    .arg(rect.height());
    }
    return places.join(QLatin1Char('\n'));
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
