// The contest window: side 1's dice first, header and outcome, crowns, bands, marks,
// the kind chosen by the check box, and the quick-mode report.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "core/rules/contest_rules.h"
#include "core/rules/skill_scale_rules.h"
#include "support/scripted_dice.h"
#include "support/tool_window_checks.h"
#include "ui/shell/odds_display.h"
#include "ui/widgets/track_bar.h"

using namespace tavu;
using namespace tavu::test;

// Drives the contest tool window through a fresh started application per test: it sets the two
// skill track bars, presses the button with scripted dice, and compares what the window shows
// against the contest rule functions. Each roll scripts the three faces for side 1's total and
// then side 2's into a ScriptedDice that lives only for that action, so AllDrawn shows the press
// drew every scripted face. Both track bars are inverted: a skill or roll s sits at position 33 -
// s. Opening the window runs a contest itself, so tests that need an earlier result call Open
// first.
class TestContestForm : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<StartedApp> app_;
  QWidget* window_ = nullptr;

  template <typename T>
  T* Child(const char* name) const {
    return test::Control<T>(window_, name);
  }
  // Builds the face list for two 3d6 totals, side 1's three faces first, because the window draws
  // side 1's dice before side 2's.
  static std::vector<std::int32_t> Rolls(int roll1, int roll2) {
    std::vector<std::int32_t> faces = FacesFor3d6(roll1);
    const std::vector<std::int32_t> second = FacesFor3d6(roll2);
    faces.insert(faces.end(), second.begin(), second.end());
    return faces;
  }
  void Open() {
    // Opening the window runs a contest, so the opening roll gets its own faces, 10 and 10, which
    // are used up here and not by later presses.
    ScriptedDice dice(*app_->session, Rolls(10, 10));
    OpenTool(*app_->session, Tool::Contest);
  }
  void SetSkills(int skill1, int skill2) {
    // The bar runs the other way from skills: skill 10 is position 33 - 10 = 23, which is the
    // starting value the layout test expects.
    Child<TrackBar>("ContestTrackBar1")->setValue(33 - skill1);
    Child<TrackBar>("ContestTrackBar2")->setValue(33 - skill2);
  }
  void Press(int roll1, int roll2) {
    ScriptedDice dice(*app_->session, Rolls(roll1, roll2));
    Child<QPushButton>("ContestButton")->click();
    // Checked inside the dice's scope: every scripted face must have been drawn by the single
    // click.
    QVERIFY(dice.AllDrawn());
  }
  QString Shown() const { return test::ReadText(Child<QLabel>("ContestResultLabel")); }

 private slots:
  void init() {
    // A new application per test, so quick mode, skills and the shown result never carry over from
    // one test to the next.
    app_ = std::make_unique<StartedApp>();
    window_ = app_->windows->Window(Tool::Contest);
  }
  void cleanup() { app_.reset(); }

  void layout_startsAtTenAndTen() {
    // With the odds line shown, the window would be taller than 272 by 219.
    app_->session->Odds().SetOn(false);  // the design size, without the odds line
    QCOMPARE(window_->size(), QSize(272, 219));
    QCOMPARE(window_->windowTitle(), app_->session->Caption(11409));
    QCOMPARE(Child<QCheckBox>("QuickCheckBox")->text(), app_->session->Text(11400));
    QVERIFY(Child<QCheckBox>("QuickCheckBox")->isChecked());
    QCOMPARE(Child<TrackBar>("ContestTrackBar1")->value(), 23);
    QCOMPARE(Child<TrackBar>("ContestTrackBar2")->value(), 23);
    QVERIFY(Child<TrackBar>("ContestTrackBar1")->x() < Child<TrackBar>("ContestTrackBar2")->x());
    QCOMPARE(Child<QLabel>("WinnerImage1")->size(), QSize(28, 8));
    QVERIFY(Child<QLabel>("WinnerImage1")->isHidden());
    QVERIFY(Child<QLabel>("WinnerImage2")->isHidden());
  }

  void examples_data() {
    QTest::addColumn<bool>("quick");
    QTest::addColumn<int>("skill1");
    QTest::addColumn<int>("roll1");
    QTest::addColumn<int>("skill2");
    QTest::addColumn<int>("roll2");
    QTest::addColumn<bool>("crown1");
    QTest::addColumn<bool>("crown2");
    QTest::newRow("quick, side 1 by more") << true << 12 << 9 << 10 << 8 << true << false;
    QTest::newRow("quick tie") << true << 10 << 11 << 10 << 11 << false << false;
    // Side 1 makes its roll by 2 (20 - 18) and side 2 by 0 (10 - 10), so the crown goes to side 1
    // on the margin alone.
    QTest::newRow("quick, crown by margin") << true << 20 << 18 << 10 << 10 << true << false;
    QTest::newRow("quick, side 2 by more") << true << 8 << 8 << 14 << 9 << false << true;
    QTest::newRow("regular, both succeed") << false << 12 << 9 << 10 << 8 << false << false;
    QTest::newRow("regular, side 1 alone") << false << 3 << 4 << 10 << 12 << true << false;
  }
  void examples() {
    QFETCH(bool, quick);
    QFETCH(int, skill1);
    QFETCH(int, roll1);
    QFETCH(int, skill2);
    QFETCH(int, roll2);
    QFETCH(bool, crown1);
    QFETCH(bool, crown2);
    Open();
    SetSkills(skill1, skill2);
    // Set after the skills and before the press, so the press runs the kind of contest this row
    // asks for.
    Child<QCheckBox>("QuickCheckBox")->setChecked(quick);
    Press(roll1, roll2);
    // The expected text comes from the same rule function the check box selects, so the test
    // checks the window's wiring, not the rules.
    const ContestOutcome outcome =
        quick ? QuickContest(skill1, roll1, skill2, roll2) : RegularContest(skill1, roll1, skill2, roll2);
    QCOMPARE(Shown(), QString::fromStdString(ContestHeader(roll1, roll2) +
                                             ContestText(app_->session->Texts(), outcome)));
    // The header is the two totals and a line break, for example "9:8\n" for the first row.
    QVERIFY(Shown().startsWith(QStringLiteral("%1:%2\n").arg(roll1).arg(roll2)));
    QCOMPARE(Child<QLabel>("WinnerImage1")->isVisible(), crown1);
    QCOMPARE(Child<QLabel>("WinnerImage2")->isVisible(), crown2);
    // A crown's picture is drawn once it is first shown.
    for (const char* name : {"WinnerImage1", "WinnerImage2"})
      if (Child<QLabel>(name)->isVisible()) QVERIFY(!Child<QLabel>(name)->pixmap().isNull());
    // A roll is marked with the same 33 - value mapping as a skill: a roll of 9 starts the
    // selection at 24.
    QCOMPARE(Child<TrackBar>("ContestTrackBar1")->SelectionStart(), 33 - roll1);
    QCOMPARE(Child<TrackBar>("ContestTrackBar2")->SelectionStart(), 33 - roll2);
    // The outcome text is black whoever wins.
    QCOMPARE(TextColour(Child<QLabel>("ContestResultLabel")), QColor(Qt::black));
  }

  void showing_runsAContestAndPlacesBothMarks() {
    // Quick mode is turned on before the window is first shown, to prove that the opening contest
    // is not reported.
    app_->session->Quick().SetOn(true);
    // The skills are set while the window is still hidden; the marks must pick them up when it
    // opens.
    SetSkills(30, 3);
    {
      ScriptedDice dice(*app_->session, Rolls(7, 16));
      app_->session->Tools().Click(Tool::Contest);
      QVERIFY(dice.AllDrawn());
    }
    QVERIFY(Shown().startsWith(QStringLiteral("7:16\n")));
    QCOMPARE(Child<QLabel>("Contest1MarkLabel")->text(), QStringLiteral("30"));
    QCOMPARE(Child<QLabel>("Contest1MarkLabel")->y(), SkillMarkTop(30));
    QCOMPARE(Child<QLabel>("Contest2MarkLabel")->text(), QStringLiteral("3"));
    QCOMPARE(Child<QLabel>("Contest2MarkLabel")->y(), SkillMarkTop(3));
    // A contest run by opening the window never brings up the quick window, even with quick mode
    // on.
    QVERIFY(!app_->session->Quick().Window()->isVisible());
  }

  void movingASlider_movesOnlyItsMark() {
    Open();
    const QString before = Shown();
    // Moves side 2's bar to skill 14, at position 19.
    Child<TrackBar>("ContestTrackBar2")->setValue(33 - 14);
    QCOMPARE(Child<QLabel>("Contest2MarkLabel")->text(), QStringLiteral("14"));
    // Side 1's mark stays at the default skill of 10.
    QCOMPARE(Child<QLabel>("Contest1MarkLabel")->text(), QStringLiteral("10"));
    // Moving a bar does not run a contest, so the text stays exactly as it was.
    QCOMPARE(Shown(), before);
  }

  void quickMode_reportsBothRollsAndTheFullText() {
    Open();
    app_->session->Quick().SetOn(true);
    SetSkills(12, 10);
    Press(9, 8);
    // In quick mode a press hides the contest window and releases its tool button; the result
    // moves to the quick window.
    QVERIFY(!window_->isVisible());
    QVERIFY(!app_->session->Tools().Of(Tool::Contest).button->isChecked());
    QVERIFY(app_->session->Quick().Window()->isVisible());
    QCOMPARE(app_->session->Quick().Window()->windowTitle(), CaptionOf(app_->session->Text(11433)));
    const QuickWindowText shown = QuickWindowShows(*app_->session);
    QCOMPARE(shown.roll, QStringLiteral("9:8"));
    // The quick window repeats the full text from the contest label, header included, and leaves
    // its log empty.
    QCOMPARE(shown.result, Shown());
    QCOMPARE(shown.log, QString());
  }
};

QTEST_MAIN(TestContestForm)
#include "test_contest_form.moc"
