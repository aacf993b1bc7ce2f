// The attack window: rolls on opening, near-miss shift, critical tables, marks, the
// random location button and the quick-mode report.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "core/rules/attack_rules.h"
#include "core/rules/skill_scale_rules.h"
#include "support/scripted_dice.h"
#include "support/test_environment.h"
#include "textlib/text_library.h"
#include "ui/combat/attack_form.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/session.h"
#include "ui/shell/texts.h"
#include "ui/shell/tool_slots.h"

using namespace tavu;
using tavu::test::FacesFor3d6;
using tavu::test::ScriptedDice;

namespace {

// Joins groups of die faces, in order, into one script, so a roll's three faces can be followed by
// further draws. For example, Faces({FacesFor3d6(8), {1}}) scripts an 8 on 3d6 and then a single
// 1.
std::vector<std::int32_t> Faces(std::initializer_list<std::vector<std::int32_t>> groups) {
  std::vector<std::int32_t> faces;
  for (const auto& group : groups) faces.insert(faces.end(), group.begin(), group.end());
  return faces;
}

// Expected memo text: the heading's built text, one blank line, then the table text.
QString TableText(int heading, const std::string& text) {
  return test::BuiltText(heading) + QStringLiteral("\n\n") + QString::fromStdString(text);
}

// Expected result label: the roll on the first line, then the verdict for the effective skill
// (after location and other modifiers, not the slider value) and for whether the roll was shifted
// to another location.
QString RollLine(int roll, int skill, bool shifted) {
  return QString::number(roll) + QLatin1Char('\n') +
         QString::fromStdString(AttackVerdictText(test::BuiltTexts(), skill, roll, shifted));
}

}  // namespace

// Each test runs against a freshly started app. init builds it and cleanup destroys it, so quick
// mode, the odds line and chosen rows never carry over from one test to the next.
class TestAttackForm : public QObject {
  Q_OBJECT

  std::unique_ptr<tavu::test::StartedApp> app_;
  // Looked up again in each init from the app's windows; not valid once cleanup has reset app_.
  TAttackForm* form_ = nullptr;

  template <typename T>
  T* Child(const char* name) const {
    return test::Control<T>(form_, name);
  }
  QComboBox* List(const char* name) const { return Child<QComboBox>(name); }
  QLabel* Label(const char* name) const { return Child<QLabel>(name); }
  template <typename T>
  QString QuickText(const char* name) const {
    // Reads from the quick window, not the attack form. A missing control stops the run with
    // qFatal, because every later comparison would be meaningless.
    T* control = app_->windows->Quick()->findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) qFatal("no quick control %s", name);
    // QPlainTextEdit has no text(), so the memo is read with toPlainText and the labels with text.
    if constexpr (std::is_same_v<T, QPlainTextEdit>)
      return control->toPlainText();
    else
      return control->text();
  }
  QString Memo() const { return Child<QPlainTextEdit>("AttackResultMemo")->toPlainText(); }

  // Opens the window through its toolbar button; the opening roll is scripted.
  void Open(int roll) {
    // The script lives only inside this call, so the opening roll must happen during the toolbar
    // click. AllDrawn confirms the whole script was used there.
    ScriptedDice dice(*app_->session, FacesFor3d6(roll));
    app_->session->Tools().Click(Tool::Attack);
    QVERIFY(form_->isVisible());
    QVERIFY(dice.AllDrawn());
  }

  // The user's choices, as the controls report them.
  void SetSkill(int skill) { Child<QSlider>("AttackTrackBar")->setValue(SliderPositionOf(skill)); }
  void Choose(const char* name, int row) {
    QComboBox* list = List(name);
    list->setCurrentIndex(row);
    // setCurrentIndex alone does not emit activated, the signal a user's pick sends, so it is
    // emitted here by hand to make the form react as it would to the user.
    emit list->activated(row);
  }
  void SetInanimate(bool on) {
    auto* box = Child<QCheckBox>("InanimatedCheckBox");
    // Clicks only when the state differs, so the box ends in the wanted state and the change
    // arrives through the same signals a user's click sends.
    if (box->isChecked() != on) box->click();
  }
  void Roll(const std::vector<std::int32_t>& faces) {
    ScriptedDice dice(*app_->session, faces);
    Child<QPushButton>("AttackButton")->click();
    QVERIFY(dice.AllDrawn());
  }

 private slots:
  void init() {
    app_ = std::make_unique<tavu::test::StartedApp>();
    form_ = qobject_cast<TAttackForm*>(app_->windows->Window(Tool::Attack));
    QVERIFY(form_ != nullptr);
    // The toolbar button must exist, because Open and the quick-mode tests click or inspect it.
    QVERIFY(app_->session->Tools().Of(Tool::Attack).button != nullptr);
  }

  void cleanup() { app_.reset(); }

  void createdWithDefaultsAndSizes() {
    QCOMPARE(form_->SelectedLocation(), kDefaultHitLocation);
    QCOMPARE(List("LocationComboBox")->count(), kHitLocationCount);
    // Both lists have 38 rows and start at row 15.
    QCOMPARE(List("SpeedRangeComboBox")->count(), 38);
    QCOMPARE(List("SpeedRangeComboBox")->currentIndex(), 15);
    QCOMPARE(List("SizeComboBox")->count(), 38);
    QCOMPARE(List("SizeComboBox")->currentIndex(), 15);
    QCOMPARE(List("LocationComboBox")->itemText(22), app_->session->Text(10422));
    QCOMPARE(List("SpeedRangeComboBox")->itemText(37), app_->session->Text(14037));
    QCOMPARE(List("SizeComboBox")->itemText(0), app_->session->Text(13000));
    QVERIFY(!Child<QCheckBox>("InanimatedCheckBox")->isChecked());
    QCOMPARE(form_->windowTitle(), app_->session->Caption(11411));
    app_->session->Odds().SetOn(false);  // the design size, without the odds line
    QCOMPARE(form_->minimumWidth(), 400);
    QCOMPARE(form_->minimumHeight(), 240);
    QCOMPARE(form_->maximumHeight(), 240);
    // Height is fixed at 240 while the width may grow past 400.
    QVERIFY(form_->maximumWidth() > 400);
    for (const char* name : {"Attack30Label", "Attack18Label", "Attack3Label"})
      QVERIFY(Label(name) != nullptr);
  }

  // Skill 10 with no modifier: the mark reads "<10" and the separate skill label stays hidden,
  // while no table is rolled.
  void openingRollsAPlainAttack() {
    Open(10);
    QCOMPARE(Label("AttackResultLabel")->text(), RollLine(10, 10, false));
    QCOMPARE(Memo(), QString());
    QCOMPARE(Label("AttackMarkLabel")->text(), QStringLiteral("<10"));
    QVERIFY(!Label("AttackSkillLabel")->isVisible());
  }

  // Aimed at row 22 (-3) with skill 10: a roll of 8 misses by one; the die's 1 strikes 5.
  void missByOneMovesTheListButNotTheMarks() {
    Open(10);
    Choose("LocationComboBox", 22);
    // The 3d6 roll of 8 is followed by one die whose 1 chooses the struck location.
    Roll(Faces({FacesFor3d6(8), {1}}));
    QCOMPARE(form_->SelectedLocation(), 5);
    QCOMPARE(Label("AttackResultLabel")->text(), RollLine(8, 7, true));
    QCOMPARE(Label("AttackMarkLabel")->text(), QStringLiteral("<7"));
    // The mark keeps the aimed row's effective skill of 7, even though the list has already moved
    // to row 5.
    QCOMPARE(Label("AttackMarkLabel")->y(), SkillMarkTop(7));
    QVERIFY(Label("AttackSkillLabel")->isVisible());
    QCOMPARE(Memo(), QString());

    // The next roll starts from the location struck.
    Roll(FacesFor3d6(11));
    // Row 5 carries no modifier, so the next 11 is judged against the plain skill of 10 and does
    // not move the list.
    QCOMPARE(form_->SelectedLocation(), 5);
    QCOMPARE(Label("AttackResultLabel")->text(), RollLine(11, 10, false));
    QCOMPARE(Label("AttackMarkLabel")->text(), QStringLiteral("<10"));
  }

  // Aimed at row 0 (-7) with skill 10: a 4 is critical and shifts to 5, whose critical
  // hit table gives 11000 for a 3.
  void criticalSuccessRollsTheStruckLocationsTable() {
    Open(10);
    Choose("LocationComboBox", 0);
    // After the 3d6 attack roll of 4 comes a second 3d6 roll of 3, which picks the critical-hit
    // table entry.
    Roll(Faces({FacesFor3d6(4), FacesFor3d6(3)}));
    QCOMPARE(form_->SelectedLocation(), 5);
    // The table text for the struck location is three library texts joined with nothing between
    // them.
    const std::string table = app_->session->Texts().Text(10805) + app_->session->Texts().Text(10301) +
                              app_->session->Texts().Text(11000);
    QCOMPARE(Memo(), TableText(10303, table));
    QCOMPARE(Label("AttackResultLabel")->text(), RollLine(4, 3, true));
  }

  void criticalFailureRollsTheMissTable_data() {
    QTest::addColumn<int>("skill");
    QTest::addColumn<int>("roll");
    QTest::addColumn<int>("tableRoll");
    // Columns are the skill, the attack roll and the second 3d6 roll that picks the miss table
    // entry; each row pairs a skill with a roll the form treats as a critical failure.
    QTest::newRow("18 at skill 10") << 10 << 18 << 16;
    QTest::newRow("17 at skill 15") << 15 << 17 << 5;
    QTest::newRow("13 at skill 3") << 3 << 13 << 17;
  }

  void criticalFailureRollsTheMissTable() {
    QFETCH(int, skill);
    QFETCH(int, roll);
    QFETCH(int, tableRoll);
    Open(10);
    SetSkill(skill);
    Roll(Faces({FacesFor3d6(roll), FacesFor3d6(tableRoll)}));
    // The table roll alone selects the text, through CriticalMissTextNumber, under heading 10302.
    QCOMPARE(Memo(), TableText(10302, app_->session->Texts().Text(CriticalMissTextNumber(tableRoll))));
  }

  void memoIsReplacedAndEmptiedByThePlainRoll() {
    Open(10);
    {
      // One script serves both buttons: Hit draws the 12 and Miss draws the 9. The block ends the
      // script before the plain roll below sets up its own.
      ScriptedDice dice(*app_->session, Faces({FacesFor3d6(12), FacesFor3d6(9)}));
      Child<QPushButton>("HitButton")->click();
      Child<QPushButton>("MissButton")->click();
      QVERIFY(dice.AllDrawn());
    }
    // Only the last button's table remains in the memo; the hit table is replaced.
    QCOMPARE(Memo(), TableText(10302, app_->session->Texts().Text(CriticalMissTextNumber(9))));
    QCOMPARE(Label("AttackResultLabel")->text(), RollLine(10, 10, false));  // the buttons leave it
    Roll(FacesFor3d6(9));
    // A plain roll that is not critical empties the memo.
    QCOMPARE(Memo(), QString());
  }

  void hitButtonUsesTheSelectedLocation() {
    Open(10);
    Choose("LocationComboBox", 1);
    ScriptedDice dice(*app_->session, FacesFor3d6(15));
    Child<QPushButton>("HitButton")->click();
    // With row 1 chosen, the first of the three joined texts is 10801, not the 10805 seen for row
    // 5, so the table follows the list's current row.
    QCOMPARE(Memo(),
             TableText(10303, app_->session->Texts().Text(10801) + app_->session->Texts().Text(10301) +
                                  app_->session->Texts().Text(10909)));
  }

  void enterRollsFromTheLists() {
    Open(10);
    ScriptedDice dice(*app_->session, FacesFor3d6(12));
    // Return in a list rolls the attack, just as the attack button does.
    QTest::keyClick(List("SizeComboBox"), Qt::Key_Return);
    QVERIFY(dice.AllDrawn());
    QCOMPARE(Label("AttackResultLabel")->text(), RollLine(12, 10, false));
  }

  void marks_data() {
    QTest::addColumn<int>("skill");
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("speedRange");
    QTest::addColumn<bool>("inanimate");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("skillLabelVisible");
    // From these rows: row 1 gives -5, so skill 3 would reach -2 and shows 0. Speed row 16 gives
    // -1, row 14 gives +1 and row 15 gives none. Row 4 gives -2, and the inanimate box lifts that
    // to +2. Row 0 gives -7, so 28 shows 21. Speed row 0 gives +15, so 30 shows 45.
    QTest::newRow("skill 3, -5: mark at 0") << 3 << 1 << 15 << false << 0 << true;
    QTest::newRow("modifier -1") << 12 << 5 << 16 << false << 11 << false;
    QTest::newRow("modifier +1") << 12 << 5 << 14 << false << 13 << false;
    QTest::newRow("modifier -2") << 12 << 4 << 15 << false << 10 << true;
    QTest::newRow("modifier +2") << 12 << 4 << 15 << true << 14 << true;
    QTest::newRow("skill 28, -7") << 28 << 0 << 15 << false << 21 << true;
    QTest::newRow("skill 29, -7") << 29 << 0 << 15 << false << 22 << false;
    QTest::newRow("skill 30, +15") << 30 << 5 << 0 << false << 45 << false;
  }

  void marks() {
    QFETCH(int, skill);
    QFETCH(int, location);
    QFETCH(int, speedRange);
    QFETCH(bool, inanimate);
    QFETCH(int, shown);
    QFETCH(bool, skillLabelVisible);
    Open(10);
    SetSkill(skill);
    Choose("LocationComboBox", location);
    Choose("SpeedRangeComboBox", speedRange);
    SetInanimate(inanimate);
    // The mark shows the effective skill and the skill label the slider value. Each sits at
    // SkillMarkTop of its own number, and whether the skill label is visible is checked row by
    // row.
    QCOMPARE(Label("AttackMarkLabel")->text(), QStringLiteral("<%1").arg(shown));
    QCOMPARE(Label("AttackMarkLabel")->y(), SkillMarkTop(shown));
    QCOMPARE(Label("AttackSkillLabel")->text(), QStringLiteral("<%1").arg(skill));
    QCOMPARE(Label("AttackSkillLabel")->y(), SkillMarkTop(skill));
    QCOMPARE(Label("AttackSkillLabel")->isVisible(), skillLabelVisible);
  }

  void randomLocationNeverPicksRowsBeyond10() {
    Open(10);
    for (int roll = 3; roll <= 18; ++roll) {
      // Each pass starts again from row 20, so every result comes from the button rather than from
      // the previous pass.
      Choose("LocationComboBox", 20);
      ScriptedDice dice(*app_->session, FacesFor3d6(roll));
      Child<QPushButton>("RndHitButton")->click();
      QVERIFY(dice.AllDrawn());
      // For each 3d6 total from 3 to 18, the button selects RandomLocationOfRoll of that total,
      // which never goes past row 10.
      QCOMPARE(form_->SelectedLocation(), RandomLocationOfRoll(roll));
      QVERIFY(form_->SelectedLocation() <= 10);
    }
    // Picking a random location does not roll an attack: the label still holds the opening roll.
    QCOMPARE(Label("AttackResultLabel")->text(), RollLine(10, 10, false));
  }

  void quickModeReportsAndHides() {
    Open(10);
    app_->session->Quick().SetOn(true);
    // In quick mode, a critical-failure 18 followed by a table roll of 6 is reported in the quick
    // window instead.
    Roll(Faces({FacesFor3d6(18), FacesFor3d6(6)}));
    QVERIFY(!form_->isVisible());
    // Hiding the form also unchecks its toolbar button, so the two stay in step.
    QVERIFY(!app_->session->Tools().Of(Tool::Attack).button->isChecked());
    TQuickForm* quick = app_->windows->Quick();
    QVERIFY(quick->isVisible());
    QCOMPARE(quick->windowTitle(), CaptionOf(app_->session->Text(11435)));
    QCOMPARE(QuickText<QLabel>("RollLabel"), QStringLiteral("18"));
    QCOMPARE(QuickText<QLabel>("ResultLabel"), RollLine(18, 10, false));
    QCOMPARE(QuickText<QPlainTextEdit>("ResultMemo"),
             TableText(10302, app_->session->Texts().Text(CriticalMissTextNumber(6))));
  }

  void quickModeReportsTheCriticalHitTable() {
    Open(10);
    app_->session->Quick().SetOn(true);
    ScriptedDice dice(*app_->session, FacesFor3d6(7));
    Child<QPushButton>("HitButton")->click();
    QVERIFY(!form_->isVisible());
    QCOMPARE(app_->windows->Quick()->windowTitle(), CaptionOf(app_->session->Text(10303)));
    QCOMPARE(QuickText<QLabel>("RollLabel"), QStringLiteral("7"));
    // For a Hit-button roll, the quick result label carries the table heading instead of a
    // verdict.
    QCOMPARE(QuickText<QLabel>("ResultLabel"), app_->session->Text(10303));
    QCOMPARE(QuickText<QPlainTextEdit>("ResultMemo"),
             TableText(10303, app_->session->Texts().Text(10805) + app_->session->Texts().Text(10301) +
                                  app_->session->Texts().Text(11004)));
  }

  // Quick mode is on before opening, yet the opening roll is not handed to the quick window and
  // the form stays shown.
  void openingRollIsNeverReported() {
    app_->session->Quick().SetOn(true);
    Open(12);
    QVERIFY(form_->isVisible());
    QVERIFY(!app_->windows->Quick()->isVisible());
  }
};

// QTEST_MAIN runs every private slot as a test, with init and cleanup around each. The moc include
// is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAttackForm)
#include "test_attack_form.moc"
