// The check window: a forced roll's number, colour, verdict and band; the slider's
// mark; the roll on showing; Enter; the quick-mode report.
#include <QLabel>
#include <QPushButton>

#include "core/rules/skill_scale_rules.h"
#include "core/rules/success_rules.h"
#include "support/scripted_dice.h"
#include "support/tool_window_checks.h"
#include "ui/tools/check_form.h"
#include "ui/widgets/track_bar.h"

using namespace tavu;
using namespace tavu::test;

// Registers ResultCategory so that it can be a QTest data column.
Q_DECLARE_METATYPE(tavu::ResultCategory)

class TestCheckForm : public QObject {
  Q_OBJECT

 private:
  // init and cleanup rebuild the app for every test, so no state carries over from one test to the
  // next.
  std::unique_ptr<StartedApp> app_;
  QWidget* window_ = nullptr;

  template <typename T>
  T* Child(const char* name) const {
    return test::Control<T>(window_, name);
  }
  // Opening the tool rolls once, so the dice are scripted for that roll only. They go out of scope
  // when the call returns.
  void OpenWithRoll(int roll) {
    ScriptedDice dice(*app_->session, FacesFor3d6(roll));
    OpenTool(*app_->session, Tool::Check);
  }
  // The slider runs inverted: value = 33 - skill, so skill 10 sets value 23.
  void SetSkill(int skill) { Child<TrackBar>("CheckTrackBar")->setValue(33 - skill); }

 private slots:
  void init() {
    app_ = std::make_unique<StartedApp>();
    window_ = app_->windows->Window(Tool::Check);
  }
  void cleanup() { app_.reset(); }

  void controls_matchTheLayout() {
    QVERIFY(window_->inherits("tavu::TCheckForm"));
    QCOMPARE(window_->windowTitle(), app_->session->Caption(11408));
    QCOMPARE(Child<TrackBar>("CheckTrackBar")->geometry().top(), 8);
    QVERIFY(Child<QLabel>("CheckLabel18") != nullptr);
    QCOMPARE(Child<QLabel>("CheckRollLabel")->font().pixelSize(), 64);
    QVERIFY(Child<QPushButton>("CheckButton")->text().isEmpty());
    QCOMPARE(Child<QPushButton>("CheckButton")->cursor().shape(), Qt::PointingHandCursor);
  }

  // Each row gives a skill, the forced 3d6 total and the category the window must show.
  void forcedRoll_data() {
    QTest::addColumn<int>("skill");
    QTest::addColumn<int>("roll");
    QTest::addColumn<ResultCategory>("category");
    QTest::newRow("success at the skill") << 10 << 10 << ResultCategory::Success;
    QTest::newRow("failure by one") << 10 << 11 << ResultCategory::Failure;
    QTest::newRow("critical success") << 10 << 4 << ResultCategory::CriticalSuccess;
    QTest::newRow("critical failure by roll") << 10 << 17 << ResultCategory::CriticalFailure;
    QTest::newRow("critical failure by margin") << 3 << 13 << ResultCategory::CriticalFailure;
  }
  void forcedRoll() {
    QFETCH(int, skill);
    QFETCH(int, roll);
    QFETCH(ResultCategory, category);
    // Opens with a throwaway roll of 12, then sets the skill and clicks with the scripted roll.
    // The inner scope ends the scripted dice before the labels are checked.
    OpenWithRoll(12);
    SetSkill(skill);
    {
      ScriptedDice dice(*app_->session, FacesFor3d6(roll));
      Child<QPushButton>("CheckButton")->click();
      QVERIFY(dice.AllDrawn());
    }
    QCOMPARE(Child<QLabel>("CheckRollLabel")->text(), QString::number(roll));
    QCOMPARE(TextColour(Child<QLabel>("CheckRollLabel")), CategoryColour(*app_->session, category));
    QCOMPARE(Child<QLabel>("CheckResultLabel")->text(),
             QString::fromStdString(VerdictText(app_->session->Texts(), skill, roll)));
    // The band starts at the roll's slider value and ends at 30. For example, roll 11 gives a
    // start of 22.
    QCOMPARE(Child<TrackBar>("CheckTrackBar")->SelectionStart(), 33 - roll);
    QCOMPARE(Child<TrackBar>("CheckTrackBar")->SelectionEnd(), 30);
    QVERIFY(window_->isVisible());  // quick mode off: the result stays here
    QVERIFY(!app_->session->Quick().Window()->isVisible());
  }

  void movingTheSlider_movesTheMarkButKeepsTheVerdict() {
    // The opening roll is 11 and the mark starts at "10".
    OpenWithRoll(11);
    QLabel* mark = Child<QLabel>("CheckMarkLabel");
    QCOMPARE(mark->text(), QStringLiteral("10"));
    const QString verdict = Child<QLabel>("CheckResultLabel")->text();
    const QColor colour = TextColour(Child<QLabel>("CheckRollLabel"));
    TrackBar* bar = Child<TrackBar>("CheckTrackBar");
    bar->setFocus();
    // The mark label and the band start follow the slider at once, while the verdict and colour
    // keep describing the last roll.
    QTest::keyClick(bar, Qt::Key_Up);  // one up: skill 11, which would now succeed
    QCOMPARE(mark->text(), QStringLiteral("11"));
    QCOMPARE(mark->y(), SkillMarkTop(11));
    QCOMPARE(Child<QLabel>("CheckResultLabel")->text(), verdict);
    QCOMPARE(TextColour(Child<QLabel>("CheckRollLabel")), colour);
    QCOMPARE(bar->SelectionStart(), 33 - 11);
  }

  void showing_rollsOnceAgainstTheCurrentSkillAndNeverReports() {
    // With quick mode on, opening the window by its tool button still keeps the result in the
    // window: it rolls once against skill 25 and the quick window stays hidden.
    app_->session->Quick().SetOn(true);
    SetSkill(25);
    {
      ScriptedDice dice(*app_->session, FacesFor3d6(18));
      app_->session->Tools().Click(Tool::Check);
      QVERIFY(dice.AllDrawn());
    }
    QVERIFY(window_->isVisible());
    QVERIFY(app_->session->Tools().Of(Tool::Check).button->isChecked());
    QVERIFY(!app_->session->Quick().Window()->isVisible());
    QCOMPARE(Child<QLabel>("CheckRollLabel")->text(), QStringLiteral("18"));
    QCOMPARE(Child<QLabel>("CheckMarkLabel")->text(), QStringLiteral("25"));
    QCOMPARE(Child<QLabel>("CheckMarkLabel")->y(), SkillMarkTop(25));
    // Shown again after hiding: another roll.
    app_->session->Tools().Click(Tool::Check);
    ScriptedDice again(*app_->session, FacesFor3d6(7));
    app_->session->Tools().Click(Tool::Check);
    QVERIFY(again.AllDrawn());
    QCOMPARE(Child<QLabel>("CheckRollLabel")->text(), QStringLiteral("7"));
  }

  void enter_rollsAgain() {
    OpenWithRoll(9);
    ScriptedDice dice(*app_->session, FacesFor3d6(14));
    // Return on the focused slider rolls, just as the button does.
    QTest::keyClick(Child<TrackBar>("CheckTrackBar"), Qt::Key_Return);
    QVERIFY(dice.AllDrawn());
    QCOMPARE(Child<QLabel>("CheckRollLabel")->text(), QStringLiteral("14"));
  }

  void quickMode_onePressReportsHidesAndReleases() {
    OpenWithRoll(10);
    // Quick mode is turned on only after opening, so only the button press below reports.
    app_->session->Quick().SetOn(true);
    {
      ScriptedDice dice(*app_->session, FacesFor3d6(8));
      Child<QPushButton>("CheckButton")->click();
    }
    // In quick mode a single press hides the check window, unchecks its tool button and shows the
    // result in the quick window instead.
    QVERIFY(!window_->isVisible());
    QVERIFY(!app_->session->Tools().Of(Tool::Check).button->isChecked());
    QVERIFY(app_->session->Quick().Window()->isVisible());
    QCOMPARE(app_->session->Quick().Window()->windowTitle(), CaptionOf(app_->session->Text(11432)));
    const QuickWindowText shown = QuickWindowShows(*app_->session);
    QCOMPARE(shown.roll, QStringLiteral("8"));
    QCOMPARE(shown.result, QString::fromStdString(VerdictText(app_->session->Texts(), 10, 8)));
    // The quick window's log line stays empty for a check.
    QCOMPARE(shown.log, QString());
  }
};

QTEST_MAIN(TestCheckForm)
#include "test_check_form.moc"
