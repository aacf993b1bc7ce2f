// Every tool's result lands in the roll log as one row with the inputs that decided it:
// button rolls, the rolls of a window's show step, quick mode and the attack window's
// critical table rolls. A refused dice line adds no row, a plain sum carries no
// category word, and a contest's row names its winner.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QMessageBox>
#include <QSlider>
#include <QTest>
#include <functional>

#include "core/rules/skill_scale_rules.h"
#include "support/modal_answer.h"
#include "support/scripted_dice.h"
#include "support/test_environment.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/shell/main_form.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/roll_log_link.h"
#include "ui/shell/session.h"
#include "ui/widgets/spin_edit.h"

using namespace tavu;
using tavu::test::FacesFor3d6;

namespace {

// The user's steps on the start-up windows, by objectName.
class Steps {
 public:
  // Holds references to the session and the start-up windows. Each step finds its control by
  // objectName inside the tool's window.
  Steps(Session& session, StartupWindows& windows) : session_(session), windows_(windows) {}

  void Open(Tool tool) {
    // Clicks the tool only while its window is hidden, so Open on a shown window adds no click.
    if (!Window(tool)->isVisible()) session_.Tools().Click(tool);
  }
  void Click(Tool tool, const char* button) { Child<QAbstractButton>(tool, button)->click(); }
  void SetSkill(Tool tool, const char* slider, int skill) {
    // The slider holds a position rather than a skill, so the skill is converted with
    // SliderPositionOf.
    Child<QSlider>(tool, slider)->setValue(SliderPositionOf(skill));
  }
  void Choose(Tool tool, const char* list, int row) {
    auto* combo = Child<QComboBox>(tool, list);
    combo->setCurrentIndex(row);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices. The
    // step emits it to run the same handlers a user's pick would.
    emit combo->activated(row);
  }
  void Tick(Tool tool, const char* box, bool on) { Child<QCheckBox>(tool, box)->setChecked(on); }
  void Set(Tool tool, const char* field, int value) { Child<SpinEdit>(tool, field)->SetValue(value); }
  void SelectLine(Tool tool, const char* list, int row) {
    auto* view = Child<QListView>(tool, list);
    // Makes the given line current, as clicking it would.
    view->setCurrentIndex(view->model()->index(row, 0));
  }
  // Turns quick mode on through the main window's check box.
  void QuickModeOn() { windows_.Main()->SetQuickModeCheck(true); }
  // Replaces the session's dice lines, which the Other and Damage lists show.
  void UseDiceList(const QString& lines) { session_.DiceLines().Fill(lines); }
  // Closes the message box that the next step shows.
  void DismissMessage() {
    // The answer has to be arranged before the step runs, because the box is modal.
    test::AnswerModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
  }

 private:
  // The tool's window, whether or not it is shown yet.
  QWidget* Window(Tool tool) const { return windows_.Window(tool); }
  template <typename T>
  T* Child(Tool tool, const char* name) const {
    return test::Control<T>(Window(tool), name);
  }

  Session& session_;
  StartupWindows& windows_;
};

using Step = std::function<void(Steps&)>;
using Faces = std::vector<std::int32_t>;

// One expected log row, compared field by field with the model's record.
struct Row {
  QString tool;
  QString inputs;
  QString roll;
  QString verdict;
  QString calculation;
  ResultCategory category;
  bool sum = false;  // a plain total: no category word
};
using Rows = QList<Row>;

// Concatenates face groups in order, since the scripted dice hand out faces one after another. A
// contest's two 3d6 rolls are two groups.
Faces Join(std::initializer_list<Faces> groups) {
  Faces faces;
  for (const Faces& group : groups) faces.insert(faces.end(), group.begin(), group.end());
  return faces;
}

// Lines of the default dice list.
constexpr int kLine1dMinus5 = 0;
constexpr int kLine2dPlus1 = 10;

}  // namespace

// Registered so that QTest data columns can hold these types.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Faces)
Q_DECLARE_METATYPE(Rows)

class TestLogRows : public QObject {
  Q_OBJECT

  std::unique_ptr<test::StartedApp> app_;

 private slots:
  void init() {
    // Each test gets a freshly started application with its main window shown.
    app_ = std::make_unique<test::StartedApp>();
    app_->windows->Main()->show();
  }
  void cleanup() { app_.reset(); }

  void everyResultIsOneRowWithItsInputs_data() {
    QTest::addColumn<Step>("before");  // its rolls are not looked at
    QTest::addColumn<Step>("action");
    QTest::addColumn<Faces>("faces");
    QTest::addColumn<Rows>("rows");
    // Wrap a single open or a single click as a Step.
    const auto open = [](Tool tool) { return [tool](Steps& s) { s.Open(tool); }; };
    const auto click = [](Tool tool, const char* button) { return [=](Steps& s) { s.Click(tool, button); }; };
    const Step nothing = [](Steps&) {};

    // Opening the Roll window rolls three dice by itself: 2+3+4 makes 9, a plain sum with no
    // category word.
    QTest::newRow("roll: opening rolls three dice")
        << nothing << Step(open(Tool::Roll)) << Faces{2, 3, 4}
        << Rows{{"Roll", "3d", "9", "9", "", ResultCategory::Normal, true}};
    // The one-die button draws a single face, logged as a sum of 5.
    QTest::newRow("roll: one die") << Step(open(Tool::Roll)) << Step(click(Tool::Roll, "Roll1Button"))
                                   << Faces{5}
                                   << Rows{{"Roll", "1d", "5", "5", "", ResultCategory::Normal, true}};
    // Skill 12 against a roll of 9 succeeds by 12-9=3.
    QTest::newRow("check: button") << Step([](Steps& s) {
      s.Open(Tool::Check);
      s.SetSkill(Tool::Check, "CheckTrackBar", 12);
    }) << Step(click(Tool::Check, "CheckButton"))
                                   << FacesFor3d6(9)
                                   << Rows{{"Check", "Skill 12", "9", "Success (+3)", "",
                                            ResultCategory::Success}};
    // In quick mode, skill 10 against 12 fails by 2. The test's last check also requires the quick
    // window to be shown.
    QTest::newRow("check: button in quick mode")
        << Step([](Steps& s) {
             s.QuickModeOn();
             s.Open(Tool::Check);
             s.SetSkill(Tool::Check, "CheckTrackBar", 10);
           })
        << Step(click(Tool::Check, "CheckButton")) << FacesFor3d6(12)
        << Rows{{"Check", "Skill 10", "12", "Failure (-2)", "", ResultCategory::Failure}};
    // The skills are set before the window opens, so its opening roll uses them. Skill 12 against
    // 8 gives +4, skill 10 against 9 gives +1, and the left wins by 4-1=3.
    QTest::newRow("contest: opening, quick contest")
        << Step([](Steps& s) {
             s.SetSkill(Tool::Contest, "ContestTrackBar1", 12);
             s.SetSkill(Tool::Contest, "ContestTrackBar2", 10);
           })
        << Step(open(Tool::Contest)) << Join({FacesFor3d6(8), FacesFor3d6(9)})
        << Rows{{"Contest", "Quick contest: 12 against 10", "8:9",
                 "The left side wins by 3.\nBoth succeed (+4 / +1)", "", ResultCategory::Normal}};
    // Skill 10 against 12 gives -2 and skill 13 against 11 gives +2, so the right wins by
    // 2-(-2)=4.
    QTest::newRow("contest: quick, the right side wins")
        << Step([](Steps& s) {
             s.Open(Tool::Contest);
             s.SetSkill(Tool::Contest, "ContestTrackBar1", 10);
             s.SetSkill(Tool::Contest, "ContestTrackBar2", 13);
           })
        << Step(click(Tool::Contest, "ContestButton")) << Join({FacesFor3d6(12), FacesFor3d6(11)})
        << Rows{{"Contest", "Quick contest: 10 against 13", "12:11",
                 "The right side wins by 4.\nRight succeeds (-2 / +2)", "", ResultCategory::Normal}};
    // Both sides get skill 10 against 11, a margin of -1 each, so the row says a tie.
    QTest::newRow("contest: quick, a tie")
        << Step([](Steps& s) {
             s.Open(Tool::Contest);
             s.SetSkill(Tool::Contest, "ContestTrackBar1", 10);
             s.SetSkill(Tool::Contest, "ContestTrackBar2", 10);
           })
        << Step(click(Tool::Contest, "ContestButton")) << Join({FacesFor3d6(11), FacesFor3d6(11)})
        << Rows{{"Contest", "Quick contest: 10 against 10", "11:11", "A tie.\nBoth fail (-1 / -1)", "",
                 ResultCategory::Normal}};
    // The winner is the side the window crowns, by margins, even against a critical failure.
    QTest::newRow("contest: quick, the crown's side wins")
        << Step([](Steps& s) {
             // Skill 20 against 18 gives +2 and skill 10 against 10 gives +0. The row crowns the
             // left by 2, while the success line names only the right.
             s.Open(Tool::Contest);
             s.SetSkill(Tool::Contest, "ContestTrackBar1", 20);
             s.SetSkill(Tool::Contest, "ContestTrackBar2", 10);
           })
        << Step(click(Tool::Contest, "ContestButton")) << Join({FacesFor3d6(18), FacesFor3d6(10)})
        << Rows{{"Contest", "Quick contest: 20 against 10", "18:10",
                 "The left side wins by 2.\nRight succeeds (+2 / +0)", "", ResultCategory::Normal}};
    // Unticking quick turns this into a regular contest, whose verdict names a winner with no
    // margin.
    QTest::newRow("contest: button, regular contest")
        << Step([](Steps& s) {
             s.Open(Tool::Contest);
             s.Tick(Tool::Contest, "QuickCheckBox", false);
             s.SetSkill(Tool::Contest, "ContestTrackBar1", 9);
             s.SetSkill(Tool::Contest, "ContestTrackBar2", 14);
           })
        << Step(click(Tool::Contest, "ContestButton")) << Join({FacesFor3d6(10), FacesFor3d6(13)})
        << Rows{{"Contest", "Regular contest: 9 against 14", "10:13", "The right side wins.", "",
                 ResultCategory::Normal}};
    // Both 10 and 9 succeed against 12, so the row asks for another roll instead of naming a
    // winner.
    QTest::newRow("contest: regular, both succeed: rolled again")
        << Step([](Steps& s) {
             s.Open(Tool::Contest);
             s.Tick(Tool::Contest, "QuickCheckBox", false);
             s.SetSkill(Tool::Contest, "ContestTrackBar1", 12);
             s.SetSkill(Tool::Contest, "ContestTrackBar2", 12);
           })
        << Step(click(Tool::Contest, "ContestButton")) << Join({FacesFor3d6(10), FacesFor3d6(9)})
        << Rows{{"Contest", "Regular contest: 12 against 12", "10:9", "Both succeed: roll again.", "",
                 ResultCategory::Normal}};
    // Faces 3 and 4 plus 1 make 8.
    QTest::newRow("other dice: button on a line")
        << Step([](Steps& s) {
             s.Open(Tool::Other);
             s.SelectLine(Tool::Other, "DiceListBox", kLine2dPlus1);
           })
        << Step(click(Tool::Other, "OtherButton")) << Faces{3, 4}
        << Rows{{"Other dice", "2d+1", "8", "8", "", ResultCategory::Normal, true}};
    // 2-5 makes -3. The sum has no category word, yet its category is CriticalFailure.
    QTest::newRow("other dice: a total below 1")
        << Step([](Steps& s) {
             s.Open(Tool::Other);
             s.SelectLine(Tool::Other, "DiceListBox", kLine1dMinus5);
           })
        << Step(click(Tool::Other, "OtherButton")) << Faces{2}
        << Rows{{"Other dice", "1d-5", "-3", "-3", "", ResultCategory::CriticalFailure, true}};
    // The window opens on the line and rolls it, then its button rolls it again.
    const auto onLine = [](Tool tool, const char* list, const char* line, bool message) {
      return Step([=](Steps& s) {
        s.UseDiceList(QString::fromLatin1(line));
        if (message) s.DismissMessage();
        s.Open(tool);
        s.SelectLine(tool, list, 0);
      });
    };
    const auto press = [](Tool tool, const char* button, bool message) {
      // A second answer is arranged for the box that the button's roll shows.
      return Step([=](Steps& s) {
        if (message) s.DismissMessage();
        s.Click(tool, button);
      });
    };
    // A refused line draws no faces and adds no row, neither when the window opens nor from its
    // button.
    QTest::newRow("other dice: too many dice, no row")
        << onLine(Tool::Other, "DiceListBox", "1001d", true) << press(Tool::Other, "OtherButton", true)
        << Faces{} << Rows{};
    QTest::newRow("other dice: a count that is no number, no row")
        << onLine(Tool::Other, "DiceListBox", "2x+1", true) << press(Tool::Other, "OtherButton", true)
        << Faces{} << Rows{};
    // Lines that do not start with dice bring no box, so no answer is arranged for them.
    QTest::newRow("other dice: a line not starting with dice, no row")
        << onLine(Tool::Other, "DiceListBox", "=1+1", false) << press(Tool::Other, "OtherButton", false)
        << Faces{} << Rows{};
    QTest::newRow("damage: too many dice, no row")
        << onLine(Tool::Damage, "DiceListBox2", "1001d", true) << press(Tool::Damage, "DamageButton", true)
        << Faces{} << Rows{};
    QTest::newRow("damage: a line not starting with dice, no row")
        << onLine(Tool::Damage, "DiceListBox2", "+1d", false) << press(Tool::Damage, "DamageButton", false)
        << Faces{} << Rows{};
    // 14-3-5+2+4 makes 12 effective, and a roll of 10 hits by 2.
    QTest::newRow("attack: button with every input")
        << Step([](Steps& s) {
             s.Open(Tool::Attack);
             s.SetSkill(Tool::Attack, "AttackTrackBar", 14);
             s.Choose(Tool::Attack, "LocationComboBox", 10);    // vitals, -3
             s.Choose(Tool::Attack, "SpeedRangeComboBox", 20);  // -5
             s.Choose(Tool::Attack, "SizeComboBox", 17);        // +2
             s.Tick(Tool::Attack, "InanimatedCheckBox", true);
           })
        << Step(click(Tool::Attack, "AttackButton")) << FacesFor3d6(10)
        << Rows{{"Attack",
                 "Skill 14, effective 12; Location: Vitals (-3); Speed + range: 15 yd (-5); Target size: 5 "
                 "yd (+2); "
                 "Inanimate (+4)",
                 "10", "Hit (+2)", "", ResultCategory::Success}};
    // 12-7 makes 5 effective. A roll of 6 misses by 1, and the verdict then names the Torso as
    // struck.
    QTest::newRow("attack: opening, a near miss strikes another location")
        << Step([](Steps& s) {
             s.SetSkill(Tool::Attack, "AttackTrackBar", 12);
             s.Choose(Tool::Attack, "LocationComboBox", 0);  // brain, -7
           })
        << Step(open(Tool::Attack)) << FacesFor3d6(6)
        << Rows{{"Attack",
                 "Skill 12, effective 5; Location: Brain (-7); Speed + range: 2 yd (0); Target size: 2 yd, "
                 "human (0)",
                 "6", "Miss (-1)\nbut it strikes the location now shown!\nLocation: Torso (0)", "",
                 ResultCategory::Failure}};
    // A 3 is a critical hit. The table roll of 10 that follows adds a second row, whose inputs
    // name the hit and the location.
    QTest::newRow("attack: a critical hit rolls on its table too")
        << Step([](Steps& s) {
             s.Open(Tool::Attack);
             s.SetSkill(Tool::Attack, "AttackTrackBar", 12);
             s.Choose(Tool::Attack, "LocationComboBox", 5);
           })
        << Step(click(Tool::Attack, "AttackButton")) << Join({FacesFor3d6(3), FacesFor3d6(10)})
        << Rows{{"Attack",
                 "Skill 12, effective 12; Location: Torso (0); Speed + range: 2 yd (0); Target size: 2 yd, "
                 "human (0)",
                 "3", "Critical hit!", "", ResultCategory::CriticalSuccess},
                {"Attack", "Critical hit; Location: Torso (0)", "10",
                 "Torso: cutting x1.5, impaling x2.\n\nNormal damage only.", "",
                 ResultCategory::CriticalSuccess}};
    // An 18 is a critical miss. Its table roll of 4 adds a second row whose inputs hold only
    // "Critical miss".
    QTest::newRow("attack: a critical miss rolls on its table too")
        << Step([](Steps& s) {
             s.Open(Tool::Attack);
             s.SetSkill(Tool::Attack, "AttackTrackBar", 12);
             s.Choose(Tool::Attack, "LocationComboBox", 5);
           })
        << Step(click(Tool::Attack, "AttackButton")) << Join({FacesFor3d6(18), FacesFor3d6(4)})
        << Rows{{"Attack",
                 "Skill 12, effective 12; Location: Torso (0); Speed + range: 2 yd (0); Target size: 2 yd, "
                 "human (0)",
                 "18", "Critical miss!", "", ResultCategory::CriticalFailure},
                {"Attack", "Critical miss", "4",
                 "Your weapon breaks and is useless (unless it is a solid crushing weapon or a fine weapon: "
                 "then it "
                 "is only dropped).",
                 "", ResultCategory::CriticalFailure}};
    QTest::newRow("attack: critical hit table button in quick mode")
        << Step([](Steps& s) {
             s.QuickModeOn();
             s.Open(Tool::Attack);
             s.Choose(Tool::Attack, "LocationComboBox", 7);
           })
        << Step(click(Tool::Attack, "HitButton")) << FacesFor3d6(12)
        << Rows{{"Attack", "Critical hit; Location: Left leg (-2)", "12",
                 "Left leg: more than HT/2 damage cripples it; damage above that is lost.\n\nIf any damage "
                 "gets "
                 "through, the limb is crippled.",
                 "", ResultCategory::CriticalSuccess}};
    QTest::newRow("attack: critical miss table button")
        << Step(open(Tool::Attack)) << Step(click(Tool::Attack, "MissButton")) << FacesFor3d6(11)
        << Rows{{"Attack", "Critical miss", "11", "You drop the weapon.", "",
                 ResultCategory::CriticalFailure}};
    // Every set value appears in the inputs, in the window's order.
    QTest::newRow("defence: button with every input")
        << Step([](Steps& s) {
             s.Open(Tool::Defence);
             s.Set(Tool::Defence, "ArmorPDSpinEdit", 2);
             s.Set(Tool::Defence, "DBPSpinEdit", 11);
             s.Set(Tool::Defence, "ShieldPDSpinEdit", 1);
             s.Choose(Tool::Defence, "DefencePosComboBox", 2);  // kneeling, -2
             s.Tick(Tool::Defence, "RetreatCheckBox", true);
           })
        << Step(click(Tool::Defence, "DefenceButton")) << FacesFor3d6(12)
        << Rows{{"Defence",
                 "Armour PD: 2; Dodge/Block/Parry: 11; Shield PD: 1; Posture: Kneeling (-2); Retreat (+3)",
                 "12", "Success (+0)\nThe shield's PD turned it.", "", ResultCategory::Success}};
    // The defaults leave 10 to defend with, and a roll of 16 fails by 6.
    QTest::newRow("defence: opening")
        << nothing << Step(open(Tool::Defence)) << FacesFor3d6(16)
        << Rows{{"Defence", "Armour PD: 0; Dodge/Block/Parry: 10; Shield PD: 0; Posture: Standing", "16",
                 "Failure (-6)", "", ResultCategory::Failure}};
    // 4+5+1 makes 10. Less DR 2 leaves 8, impaling doubles it to 16, and flaming adds 2 for 18.
    // The calculation shows this as 12 plus 6 over the limit.
    QTest::newRow("damage: button with every input")
        << Step([](Steps& s) {
             s.Open(Tool::Damage);
             s.SelectLine(Tool::Damage, "DiceListBox2", kLine2dPlus1);
             s.Choose(Tool::Damage, "DamageTypeComboBox", 1);  // impaling
             s.Tick(Tool::Damage, "FlamingIcyCheckBox", true);
             s.Set(Tool::Damage, "HTSpinEdit", 12);
             s.Set(Tool::Damage, "DRSpinEdit", 2);
           })
        << Step(click(Tool::Damage, "DamageButton")) << Faces{4, 5}
        << Rows{{"Damage", "2d+1; Location: Torso (0); Type: Impaling; Flaming or icy (+2); HT: 12; DR: 2",
                 "10", "12\nTorso: cutting x1.5, impaling x2.\nDamage over the location's limit: 6",
                 "(10 - 2) x 2 + 2 = 12 + 6", ResultCategory::Normal}};  // capped at HT
    // Faces 1 and 2 plus 1 make 4, and the brain multiplies by 4 for 16. The HT roll of 15 against
    // HT 10 fails, so Knocked out is added.
    QTest::newRow("damage: the wound's HT roll")
        << Step([](Steps& s) {
             s.Open(Tool::Damage);
             s.SelectLine(Tool::Damage, "DiceListBox2", kLine2dPlus1);
             s.Choose(Tool::Damage, "LocationComboBox2", 0);   // brain
             s.Choose(Tool::Damage, "DamageTypeComboBox", 2);  // crushing
           })
        << Step(click(Tool::Damage, "DamageButton")) << Join({Faces{1, 2}, FacesFor3d6(15)})
        << Rows{{"Damage", "2d+1; Location: Brain (-7); Type: Crushing; HT: 10; DR: 0", "4",
                 "16\nBrain: damage x4. Roll HT or be knocked out; more than HT/3 stuns.\nKnockback in "
                 "yards: 2"
                 "\nKnocked out!",
                 "4 x 4 = 16", ResultCategory::Normal}};
    // The attack window's location, Face, becomes the damage location before the damage window
    // opens. 3-5 makes -2, and less DR 5 gives -7.
    QTest::newRow("damage: opening takes the attack's location; stopped by DR")
        << Step([](Steps& s) {
             s.Choose(Tool::Attack, "LocationComboBox", 1);  // face
             s.Set(Tool::Damage, "DRSpinEdit", 5);
           })
        << Step(open(Tool::Damage)) << Faces{3}
        << Rows{{"Damage", "1d-5; Location: Face (-5); Type: Cutting; HT: 10; DR: 5", "-2",
                 "-7\nFace: cutting x1.5, impaling x2. Roll HT or be knocked out.", "-2 - 5 = -7",
                 ResultCategory::CriticalFailure}};
    // 11 plus 2 is 13, which reads as Good.
    QTest::newRow("reaction: button with a modifier")
        << Step([](Steps& s) {
             s.Open(Tool::Reaction);
             s.Set(Tool::Reaction, "ReactionAdjSpinEdit", 2);
           })
        << Step(click(Tool::Reaction, "ReactionButton")) << FacesFor3d6(11)
        << Rows{{"Reaction", "Modifiers: +2", "11", "Good (13)", "", ResultCategory::Success}};
    // 5 minus 3 is 2, which reads as Very bad.
    QTest::newRow("reaction: opening")
        << Step([](Steps& s) { s.Set(Tool::Reaction, "ReactionAdjSpinEdit", -3); })
        << Step(open(Tool::Reaction)) << FacesFor3d6(5)
        << Rows{{"Reaction", "Modifiers: -3", "5", "Very bad (2)", "", ResultCategory::CriticalFailure}};
  }
  void everyResultIsOneRowWithItsInputs() {
    QFETCH(Step, before);
    QFETCH(Step, action);
    QFETCH(Faces, faces);
    QFETCH(Rows, rows);
    Session& session = *app_->session;
    Steps steps(session, *app_->windows);
    {
      // The before step draws from thirty 3s. That is enough for its own rolls, which are never
      // checked.
      test::ScriptedDice any(session, Faces(30, 3));
      before(steps);
    }
    RollLogModel* log = app_->windows->LogModel();
    QVERIFY(log != nullptr);
    // Clearing here leaves only the rows of the action.
    log->ClearLog();
    {
      test::ScriptedDice dice(session, faces);
      action(steps);
      // AllDrawn fails if the action used fewer faces than scripted, so a tool that rolls less
      // than expected is caught.
      QVERIFY(dice.AllDrawn());
    }
    // Rows are checked in log order; a critical's table row follows its attack row.
    QCOMPARE(log->rowCount(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
      const RollRecord& got = log->Record(i);
      QCOMPARE(QString::fromStdString(got.tool), rows[i].tool);
      QCOMPARE(QString::fromStdString(got.inputs), rows[i].inputs);
      QCOMPARE(QString::fromStdString(got.roll), rows[i].roll);
      QCOMPARE(QString::fromStdString(got.verdict), rows[i].verdict);
      QCOMPARE(QString::fromStdString(got.calculation), rows[i].calculation);
      QCOMPARE(got.category, rows[i].category);
      QCOMPARE(got.sum, rows[i].sum);
    }
    // A button's result in quick mode went to the quick window as well.
    if (session.Quick().On()) QVERIFY(session.Quick().Window()->isVisible());
  }
};

QTEST_MAIN(TestLogRows)
#include "test_log_rows.moc"
