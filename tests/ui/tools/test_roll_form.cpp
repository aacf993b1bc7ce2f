// The roll window: sums of one, two and three dice in the normal colour, the roll on
// showing, Enter, and the quick-mode report.
#include <QLabel>
#include <QPushButton>

#include "support/scripted_dice.h"
#include "support/tool_window_checks.h"

using namespace tavu;
using namespace tavu::test;

// Drives the roll window with one fresh started application per test: each of the three buttons
// rolls one, two or three dice, and Return, as well as opening the window, rolls three. Scripted
// faces are scoped to each action and compared with the sum label and its colour. Quick-mode tests
// check that a press reports the sum, hides the window and releases its tool button, while opening
// the window rolls without reporting and closes the quick window.
class TestRollForm : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<StartedApp> app_;
  QWidget* window_ = nullptr;

  template <typename T>
  T* Child(const char* name) const {
    return test::Control<T>(window_, name);
  }
  QLabel* Sum() const { return Child<QLabel>("RollResultLabel"); }
  void Open() {
    // Opening rolls three dice, so the opening roll gets its own three faces.
    ScriptedDice dice(*app_->session, {1, 2, 3});
    OpenTool(*app_->session, Tool::Roll);
  }

 private slots:
  void init() {
    app_ = std::make_unique<StartedApp>();
    window_ = app_->windows->Window(Tool::Roll);
  }
  void cleanup() { app_.reset(); }

  void layout_isTheFixedSizeWithThreePictureButtons() {
    QCOMPARE(window_->size(), QSize(180, 110));
    QCOMPARE(window_->windowTitle(), app_->session->Caption(11407));
    QCOMPARE(Sum()->height(), 75);
    // The button widths grow with the number of dice: 40, 60 and 80.
    QCOMPARE(Child<QPushButton>("Roll1Button")->size(), QSize(40, 35));
    QCOMPARE(Child<QPushButton>("Roll2Button")->size(), QSize(60, 35));
    QCOMPARE(Child<QPushButton>("Roll3Button")->size(), QSize(80, 35));
    for (const char* name : {"Roll1Button", "Roll2Button", "Roll3Button"}) {
      QVERIFY(Child<QPushButton>(name)->text().isEmpty());
      QVERIFY(!Child<QPushButton>(name)->icon().isNull());
      // The buttons carry only a picture, with no text, and show a pointing-hand cursor.
      QCOMPARE(Child<QPushButton>(name)->cursor().shape(), Qt::PointingHandCursor);
    }
  }

  void buttons_rollTheirDice_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<QString>("sum");
    // Rows cover the smallest and largest sums: 1 and 6 for one die, 12 for two sixes, 3 and 18
    // for three dice.
    QTest::newRow("one low") << "Roll1Button" << QList<int>{1} << "1";
    QTest::newRow("one high") << "Roll1Button" << QList<int>{6} << "6";
    QTest::newRow("two") << "Roll2Button" << QList<int>{6, 6} << "12";
    QTest::newRow("three low") << "Roll3Button" << QList<int>{1, 1, 1} << "3";
    QTest::newRow("three high") << "Roll3Button" << QList<int>{6, 6, 6} << "18";
  }
  void buttons_rollTheirDice() {
    QFETCH(QString, button);
    QFETCH(QList<int>, faces);
    QFETCH(QString, sum);
    Open();
    // Set after the window has opened, so a green sum shows that the colour is read at each roll
    // and not only when the window opens.
    app_->session->Colours().NormalColor = kGreen;  // changed in the preferences: used from the next roll
    ScriptedDice dice(*app_->session, std::vector<std::int32_t>(faces.begin(), faces.end()));
    // Looked up by the row's QString name, since the Child helper takes a C string.
    window_->findChild<QPushButton*>(button)->click();
    QVERIFY(dice.AllDrawn());
    QCOMPARE(Sum()->text(), sum);
    QCOMPARE(TextColour(Sum()), ToQColor(kGreen));
    // Without quick mode a press leaves the window open.
    QVERIFY(window_->isVisible());
  }

  void showing_rollsThreeDiceWithoutReporting() {
    app_->session->Quick().SetOn(true);
    {
      ScriptedDice dice(*app_->session, {2, 3, 4});
      app_->session->Tools().Click(Tool::Roll);
      QVERIFY(dice.AllDrawn());
    }
    // The opening roll sums 2 + 3 + 4 = 9 in the normal colour.
    QCOMPARE(Sum()->text(), QStringLiteral("9"));
    QCOMPARE(TextColour(Sum()), CategoryColour(*app_->session, ResultCategory::Normal));
    QVERIFY(window_->isVisible());
    QVERIFY(!app_->session->Quick().Window()->isVisible());
  }

  void enter_rollsThreeDice() {
    Open();
    ScriptedDice dice(*app_->session, {5, 5, 5});
    // Return rolls three dice, whichever button has focus: 5 + 5 + 5 = 15.
    QTest::keyClick(window_, Qt::Key_Return);
    QVERIFY(dice.AllDrawn());
    QCOMPARE(Sum()->text(), QStringLiteral("15"));
  }

  void quickMode_onePressReportsHidesAndReleases() {
    Open();
    app_->session->Quick().SetOn(true);
    {
      ScriptedDice dice(*app_->session, {3, 4});
      // Two dice with 3 and 4 give the reported sum "7".
      Child<QPushButton>("Roll2Button")->click();
    }
    QVERIFY(!window_->isVisible());
    QVERIFY(!app_->session->Tools().Of(Tool::Roll).button->isChecked());
    QVERIFY(app_->session->Quick().Window()->isVisible());
    QCOMPARE(app_->session->Quick().Window()->windowTitle(), CaptionOf(app_->session->Text(11431)));
    const QuickWindowText shown = QuickWindowShows(*app_->session);
    QCOMPARE(shown.roll, QStringLiteral("7"));
    QCOMPARE(shown.result, QString());
    QCOMPARE(shown.log, QString());
    // Opened again: a new three-dice sum, and the quick window closes.
    ScriptedDice dice(*app_->session, {6, 6, 5});
    // Clicking the tool button again shows the window and rolls three dice, 6 + 6 + 5 = 17.
    app_->session->Tools().Click(Tool::Roll);
    QCOMPARE(Sum()->text(), QStringLiteral("17"));
    QVERIFY(!app_->session->Quick().Window()->isVisible());
  }
};

QTEST_MAIN(TestRollForm)
#include "test_roll_form.moc"
