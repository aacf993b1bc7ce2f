// Every tool window a modifier applies to judges against the effective value: its
// verdict, its odds line and its log row follow it, its line names the modifiers, and a
// once-modifier goes after the roll of its kind. The Modifiers window adds by keyboard.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "core/modifiers/modifier_line.h"
#include "core/odds/attack_odds.h"
#include "core/odds/check_odds.h"
#include "core/odds/contest_odds.h"
#include "core/odds/defence_odds.h"
#include "core/rules/attack_rules.h"
#include "core/rules/contest_rules.h"
#include "core/rules/defence_rules.h"
#include "core/rules/reaction_rules.h"
#include "core/rules/success_rules.h"
#include "core/text_ids.h"
#include "support/scripted_dice.h"
#include "support/tool_window_checks.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/track_bar.h"
#include "ui/widgets/whole_phrases.h"

using namespace tavu;
using namespace tavu::test;

// Drives the tool windows of a started app with scripted dice to show that modifiers held by the
// session shape what each window judges. Each test gets a fresh app from init, which opens the
// Check, Contest, Attack, Defence and Reaction windows. Modifiers are added straight to the
// session's store, or typed into the Modifiers window, and controls are found by object name
// through Child. Roll scripts the faces, clicks a window's roll button and requires every scripted
// face to be drawn; the test then reads back the last roll-log row and the modifier list. The
// metatype declaration lets ModifierKind serve as a data column.
Q_DECLARE_METATYPE(tavu::ModifierKind)

namespace {
// Turns every non-breaking space into an ordinary one, so a label and the text built for it
// compare equal whichever space either one uses.
QString Plain(QString text) { return text.replace(QChar::Nbsp, QLatin1Char(' ')); }
// Same as above for core text, which arrives as std::string.
QString Plain(const std::string& text) { return Plain(QString::fromStdString(text)); }
}  // namespace

class TestModifierWindows : public QObject {
  Q_OBJECT

 private:
  // Created anew by init and dropped by cleanup, so no modifier, slider position or log row
  // carries over from one test function or data row to the next.
  std::unique_ptr<StartedApp> app_;

  Session& S() { return *app_->session; }
  template <typename T>
  T* Child(Tool tool, const char* name) {
    // Looks the control up by object name inside that tool's window. Every later lookup depends on
    // these names matching the forms.
    return Control<T>(app_->windows->Window(tool), name);
  }
  // The inputs column of the newest log row. It expects at least one roll to have been logged,
  // because rowCount() − 1 is the row read.
  QString LastInputs() {
    const RollLogModel* log = app_->windows->LogModel();
    return QString::fromStdString(log->Record(log->rowCount() - 1).inputs);
  }
  // Rolls the window's button with the 3d6 given as one total (and a second for a contest).
  void Roll(Tool tool, const char* button, std::vector<std::int32_t> faces) {
    // The scripted dice live only for this call. AllDrawn afterwards fails the test if the click
    // used fewer faces than were scripted, so each caller must script exactly what the window
    // rolls.
    ScriptedDice dice(S(), std::move(faces));
    Child<QPushButton>(tool, button)->click();
    QVERIFY(dice.AllDrawn());
  }

 private slots:
  void init() {
    app_ = std::make_unique<StartedApp>();
    // Each window rolls once as it opens. Six faces give two 3d6 totals of 10, enough for the
    // Contest window, which rolls for both sides.
    for (Tool tool : {Tool::Check, Tool::Contest, Tool::Attack, Tool::Defence, Tool::Reaction}) {
      ScriptedDice dice(S(), {3, 3, 4, 3, 3, 4});  // the opening rolls, unjudged here
      OpenTool(S(), tool);
    }
  }
  void cleanup() { app_.reset(); }

  // One row per window kind: the window's own value, the modifiers (once −2 and a lasting
  // one), the 3d6 rolled, and the value the verdict must be judged against.
  void judgedByEffectiveValue_data() {
    // Every case below has the once modifier fixed at −2, so effective is base − 2 + lasting, held
    // inside the range of the window's value. For example, 4 − 2 − 5 = −3 is held at 3, and 30 − 2
    // + 4 = 32 is held at 30.
    QTest::addColumn<ModifierKind>("kind");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("lasting");
    QTest::addColumn<int>("roll");
    QTest::addColumn<int>("effective");
    QTest::newRow("check: 12 -2 +1 = 11, roll 11 succeeds") << ModifierKind::Success << 12 << 1 << 11 << 11;
    QTest::newRow("check: 12 -2 +1 = 11, roll 12 fails") << ModifierKind::Success << 12 << 1 << 12 << 11;
    QTest::newRow("check: held at 3") << ModifierKind::Success << 4 << -5 << 13 << 3;
    QTest::newRow("check: held at 30") << ModifierKind::Success << 30 << 4 << 16 << 30;
    QTest::newRow("contest left: 10 -2 +3 = 11") << ModifierKind::ContestLeft << 10 << 3 << 11 << 11;
    QTest::newRow("contest right: 10 -2 -1 = 7") << ModifierKind::ContestRight << 10 << -1 << 8 << 7;
    QTest::newRow("attack: 12 -2 +1 = 11, roll 9") << ModifierKind::Attack << 12 << 1 << 9 << 11;
    QTest::newRow("attack: 12 -2 -4 = 6, roll 9 misses") << ModifierKind::Attack << 12 << -4 << 9 << 6;
    QTest::newRow("defence: parry 10 -2 +1 = 9, roll 9") << ModifierKind::Defence << 10 << 1 << 9 << 9;
    // 1 − 2 − 3 = −4 is held at the lower end, 0.
    QTest::newRow("defence: held at 0") << ModifierKind::Defence << 1 << -3 << 9 << 0;
    QTest::newRow("reaction: +0 -2 +3 = +1") << ModifierKind::Reaction << 0 << 3 << 10 << 1;
    // −19 − 2 − 5 = −26 is held at −20. The reaction is then judged on −20 + 10 = −10.
    QTest::newRow("reaction: held at -20") << ModifierKind::Reaction << -19 << -5 << 10 << -20;
  }
  void judgedByEffectiveValue() {
    QFETCH(ModifierKind, kind);
    QFETCH(int, base);
    QFETCH(int, lasting);
    QFETCH(int, roll);
    QFETCH(int, effective);
    const TextSource& texts = S().Texts();
    // Both modifiers have the row's kind, so only the window of that kind is affected. Shock is
    // spent by the roll below, and Aim stays.
    QVERIFY(S().Modifiers().Add({"Shock", -2, kind, ModifierSpan::Once}));
    QVERIFY(S().Modifiers().Add({"Aim", lasting, kind, ModifierSpan::Lasting}));
    const std::vector<std::int32_t> faces = FacesFor3d6(roll);
    QString verdict;
    QString odds;
    QLabel* line = nullptr;
    switch (kind) {
      case ModifierKind::Success: {
        // The track bar is set by position 33 − skill, so base 12 becomes position 21. The mark
        // label must then show the effective value, not the base.
        Child<TrackBar>(Tool::Check, "CheckTrackBar")->setValue(33 - base);
        line = Child<QLabel>(Tool::Check, "CheckModifierLabel");
        QCOMPARE(Child<QLabel>(Tool::Check, "CheckMarkLabel")->text(), QString::number(effective));
        odds = Plain(CheckOddsText(texts, OddsOfCheck(effective)));
        QCOMPARE(Plain(Child<QLabel>(Tool::Check, "CheckOddsLabel")->text()), odds);
        // The odds are compared before rolling because the roll spends the once modifier. After
        // the roll the window's value changes.
        Roll(Tool::Check, "CheckButton", faces);
        QCOMPARE(Plain(Child<QLabel>(Tool::Check, "CheckResultLabel")->text()),
                 Plain(VerdictText(texts, effective, roll)));
        break;
      }
      case ModifierKind::ContestLeft:
      case ModifierKind::ContestRight: {
        const bool left = kind == ModifierKind::ContestLeft;
        // Only the side of the row's kind carries the modifiers. The other side is fixed at skill
        // 10 and later rolls a 10, so the result depends only on the modified side.
        Child<TrackBar>(Tool::Contest, left ? "ContestTrackBar1" : "ContestTrackBar2")->setValue(33 - base);
        const int other = 10;
        Child<TrackBar>(Tool::Contest, left ? "ContestTrackBar2" : "ContestTrackBar1")->setValue(33 - other);
        line = Child<QLabel>(Tool::Contest, "ContestModifierLabel");
        const int skill1 = left ? effective : other;
        const int skill2 = left ? other : effective;
        QCOMPARE(Plain(Child<QLabel>(Tool::Contest, "ContestOddsLabel")->text()),
                 Plain(QuickContestOddsText(texts, OddsOfQuickContest(skill1, skill2))));
        // The left side's faces come first, then the right side's. For the right-hand row the
        // script is the faces of 10 followed by the faces of 8.
        std::vector<std::int32_t> both = left ? faces : FacesFor3d6(10);
        for (std::int32_t face : left ? FacesFor3d6(10) : faces) both.push_back(face);
        Roll(Tool::Contest, "ContestButton", both);
        const int roll1 = left ? roll : 10;
        const int roll2 = left ? 10 : roll;
        QVERIFY(Plain(Child<QLabel>(Tool::Contest, "ContestResultLabel")->text())
                    .contains(Plain(ContestText(texts, QuickContest(skill1, roll1, skill2, roll2)))));
        break;
      }
      case ModifierKind::Attack: {
        Child<TrackBar>(Tool::Attack, "AttackTrackBar")->setValue(33 - base);
        line = Child<QLabel>(Tool::Attack, "AttackModifierLabel");
        // The attack mark shows the effective skill as a bound, so 12 − 2 + 1 gives "<11".
        QCOMPARE(Child<QLabel>(Tool::Attack, "AttackMarkLabel")->text(),
                 QStringLiteral("<%1").arg(effective));
        QCOMPARE(Plain(Child<QLabel>(Tool::Attack, "AttackOddsLabel")->text()),
                 Plain(AttackOddsText(texts, OddsOfAttack(kDefaultHitLocation, effective))));
        Roll(Tool::Attack, "AttackButton", faces);
        QVERIFY(Plain(Child<QLabel>(Tool::Attack, "AttackResultLabel")->text())
                    .endsWith(Plain(AttackVerdictText(texts, effective, roll, false))));
        break;
      }
      case ModifierKind::Defence: {
        Child<SpinEdit>(Tool::Defence, "DBPSpinEdit")->SetValue(base);
        line = Child<QLabel>(Tool::Defence, "DefenceModifierLabel");
        // The effective value goes in the second field and the other fields are zero. The same
        // inputs feed both the odds text and the verdict text.
        const DefenceInputs inputs{0, effective, 0, 0, 0};
        QCOMPARE(Plain(Child<QLabel>(Tool::Defence, "DefenceOddsLabel")->text()),
                 Plain(DefenceOddsText(texts, OddsOfDefence(inputs))));
        Roll(Tool::Defence, "DefenceButton", faces);
        QVERIFY(Plain(Child<QLabel>(Tool::Defence, "DefenceResultLabel")->text())
                    .endsWith(Plain(DefenceVerdictText(texts, inputs, roll))));
        break;
      }
      case ModifierKind::Reaction: {
        Child<SpinEdit>(Tool::Reaction, "ReactionAdjSpinEdit")->SetValue(base);
        line = Child<QLabel>(Tool::Reaction, "ReactionModifierLabel");
        Roll(Tool::Reaction, "ReactionButton", faces);
        // The reaction total is the effective adjustment plus the roll. For example, +1 plus 10
        // gives 11, and the label must show that band's verdict with "(11)".
        const int n = effective + roll;
        QCOMPARE(Child<QLabel>(Tool::Reaction, "ReactionResultLabel")->text(),
                 S().Text(ReactionBandOf(n).verdictText) + QStringLiteral(" (%1)").arg(n));
        break;
      }
    }
    // The row names both modifiers and the value judged; the once-modifier is gone, and
    // the line now shows the lasting one alone.
    QVERIFY2(LastInputs().endsWith(QStringLiteral("; modifiers \u22122 Shock, %1 Aim: %2")
                                       .arg(QString::fromStdString(SignedText(lasting)))
                                       .arg(effective)),
             qPrintable(LastInputs()));
    // Only Aim remains, because the roll spent Shock. The once modifier is removed after the roll
    // that used it, while its value still appears in that roll's log row.
    QCOMPARE(S().Modifiers().List().Items().size(), std::size_t{1});
    QCOMPARE(S().Modifiers().List().Items().front().name, std::string("Aim"));
    // Visibility is checked relative to the window, because the window itself may be hidden. The
    // label must still show once a modifier remains.
    QVERIFY(line->isVisibleTo(line->window()));
    QVERIFY(!Plain(line->text()).contains(QStringLiteral("Shock")));
    QVERIFY(Plain(line->text()).contains(QStringLiteral("Aim")));
  }

  // A modifier of one kind leaves the other windows exactly as they were.
  void otherKinds_leaveWindowsAlone() {
    QWidget* check = app_->windows->Window(Tool::Check);
    const QSize size = check->size();
    const QString mark = Child<QLabel>(Tool::Check, "CheckMarkLabel")->text();
    const QString odds = Child<QLabel>(Tool::Check, "CheckOddsLabel")->text();
    // A once modifier of the Attack kind, added while the Check window is showing.
    QVERIFY(S().Modifiers().Add({"Aim", 1, ModifierKind::Attack, ModifierSpan::Once}));
    QCOMPARE(check->size(), size);
    QCOMPARE(Child<QLabel>(Tool::Check, "CheckMarkLabel")->text(), mark);
    QCOMPARE(Child<QLabel>(Tool::Check, "CheckOddsLabel")->text(), odds);
    // With no Success modifier, the Check window keeps its modifier line hidden, which is why its
    // size stays the same.
    QVERIFY(!Child<QLabel>(Tool::Check, "CheckModifierLabel")->isVisibleTo(check));
    Roll(Tool::Check, "CheckButton", FacesFor3d6(10));
    QVERIFY(!LastInputs().contains(QStringLiteral("Aim")));
    // A once modifier is spent only by a roll of its own kind. After a check it is still listed.
    QCOMPARE(S().Modifiers().List().Items().size(), std::size_t{1});  // not spent by a check
    S().Modifiers().RemoveAt(0);
    // Removing the last modifier must not resize the Check window either.
    QCOMPARE(check->size(), size);
  }

  // The odds line of a window with modifiers still agrees with the outcomes counted over
  // all 216 rolls of 3d6 put through the window itself.
  void checkOdds_agreeWithCountedOutcomes() {
    // Base 8 plus a lasting +3 gives an effective 11 for every roll below. A lasting modifier is
    // not spent, so the value holds through all 216 rolls.
    QVERIFY(S().Modifiers().Add({"Aim", 3, ModifierKind::Success, ModifierSpan::Lasting}));
    Child<TrackBar>(Tool::Check, "CheckTrackBar")->setValue(33 - 8);
    int successes = 0;
    // Every ordered triple of faces is scripted in turn, so each 3d6 total appears as often as its
    // true frequency. For example, 10 appears 27 times.
    for (int a = 1; a <= 6; ++a)
      for (int b = 1; b <= 6; ++b)
        for (int c = 1; c <= 6; ++c) {
          Roll(Tool::Check, "CheckButton", {a, b, c});
          const RollLogModel* log = app_->windows->LogModel();
          successes += IsSuccess(JudgeSuccessRoll(11, a + b + c)) ? 1 : 0;
          const ResultCategory category = log->Record(log->rowCount() - 1).category;
          // The category the window logged must agree with the core rule for skill 11 on this
          // total, counting a critical success as a success.
          QCOMPARE(category == ResultCategory::Success || category == ResultCategory::CriticalSuccess,
                   IsSuccess(JudgeSuccessRoll(11, a + b + c)));
        }
    // QCOMPARE on doubles compares fuzzily, so the odds must equal the counted share up to
    // rounding.
    QCOMPARE(OddsOfCheck(11).success, successes / 216.0);
  }

  // "−2 Shock, once" and "+1 Aim, until removed" typed into the Modifiers window.
  void modifiersWindow_addsByKeyboard() {
    // The form is a separate top-level widget, so it is found among the application's top-level
    // widgets by object name, not through a tool window.
    S().Modifiers().ShowWindow();
    QWidget* form = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == QStringLiteral("ModifiersForm")) form = top;
    QVERIFY(form != nullptr && form->isVisible());
    auto* name = Control<QLineEdit>(form, "ModifierNameEdit");
    auto* value = Control<QSpinBox>(form, "ModifierValueSpinBox");
    auto* kind = Control<QComboBox>(form, "ModifierKindComboBox");
    auto* span = Control<QComboBox>(form, "ModifierSpanComboBox");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Shock"));
    // Selecting the spin box text first makes the typed "-2" replace its value rather than add to
    // it.
    value->selectAll();
    QTest::keyClicks(value, QStringLiteral("-2"));
    // Return in the name field adds the entry. Because the kind and span boxes were left as they
    // were, the first entry must come out as Success and Once.
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(S().Modifiers().List().Items(),
             (std::vector<Modifier>{{"Shock", -2, ModifierKind::Success, ModifierSpan::Once}}));
    // The name field is cleared after a successful add, ready for the next entry.
    QVERIFY(name->text().isEmpty());
    QTest::keyClicks(name, QStringLiteral("Aim"));
    value->selectAll();
    QTest::keyClicks(value, QStringLiteral("1"));
    // The combo box index is taken from the enum value, so this requires the kinds to be listed in
    // enum order.
    kind->setCurrentIndex(static_cast<int>(ModifierKind::Attack));
    // Index 1 of the span box must be the lasting span.
    span->setCurrentIndex(1);
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(Control<QListWidget>(form, "ModifiersList")->count(), 2);
    // A name of nothing is refused with a word.
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(Control<QLabel>(form, "ModifiersStatusLabel")->text(), S().Text(text::kModifierBadEntry));
    QCOMPARE(S().Modifiers().List().Items().size(), std::size_t{2});
    // A check spends only Shock, the once Success modifier. The Attack modifier stays, and the
    // status line names the modifier that was spent.
    Roll(Tool::Check, "CheckButton", FacesFor3d6(10));
    QCOMPARE(Control<QListWidget>(form, "ModifiersList")->count(), 1);
    QVERIFY(Control<QLabel>(form, "ModifiersStatusLabel")->text().contains(QStringLiteral("Shock")));
  }
};

QTEST_MAIN(TestModifierWindows)
#include "test_modifier_windows.moc"
