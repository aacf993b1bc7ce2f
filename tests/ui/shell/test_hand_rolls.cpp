// Dice rolled by hand: faces typed into a tool window's field judge its roll exactly as
// the same faces drawn by its own dice (the rolls that follow, a critical table, a
// damage line's total, asked for too); bad entries are refused with a word and log
// nothing; the switch is stored, and with it off the windows roll as ever.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include "core/engine/typed_faces.h"
#include "core/engine/typed_faces_text.h"
#include "core/rules/success_rules.h"
#include "core/settings/settings_schema.h"
#include "core/text_ids.h"
#include "support/scripted_dice.h"
#include "support/tool_window_checks.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/shell/main_form.h"
#include "ui/shell/settings_store.h"
#include "ui/widgets/faces_field.h"
#include "ui/widgets/track_bar.h"

using namespace tavu;
using namespace tavu::test;

// Tests that faces typed by hand into a FacesField produce the same window texts and log rows as
// the same faces drawn by ScriptedDice, that bad entries are refused, and that the by-hand switch
// is stored. A roll button's click does not return while faces are awaited, yet queued timers
// still fire inside it. So entries are typed from timers: FaceTyper polls every 5 ms, and
// single-shot lambdas act once. Start builds one StartedApp per mode, and Roll drives a tool and
// collects what it shows. Registering tavu::Tool as a metatype lets it serve as a QTest data
// column.
Q_DECLARE_METATYPE(tavu::Tool)

namespace {

// A dice line of many dice, whose damage is typed as a total.
constexpr char kManyDice[] = "6d+2\r\n2d";

// Returns the first visible FacesField under any top-level window, or nullptr; a visible field
// means the program is asking for faces.
FacesField* VisibleField() {
  for (QWidget* window : QApplication::topLevelWidgets())
    for (FacesField* field : window->findChildren<FacesField*>())
      if (field->isVisible()) return field;
  return nullptr;
}

// The refusal word is held in a child label of the field named HandFacesMessage.
QString Message(const FacesField* field) {
  return field->findChild<QLabel*>(QStringLiteral("HandFacesMessage"))->text();
}

// Types the entries, one each time a field asks, through the keyboard; a refused entry
// is kept with its word, and once the entries are spent the field is cancelled.
class FaceTyper : public QObject {
 public:
  // Polling starts at once, so the typer must exist before the click that makes a field ask.
  explicit FaceTyper(QStringList entries) : entries_(std::move(entries)) {
    connect(&timer_, &QTimer::timeout, this, &FaceTyper::Tick);
    timer_.start(5);
  }
  // Messages of the refused entries, in the order they were refused.
  QStringList refusals;

 private:
  void Tick() {
    FacesField* field = VisibleField();
    // No field is asking yet, or the last ask was answered; the next tick tries again.
    if (field == nullptr) return;
    QLineEdit* edit = field->Edit();
    // A refused entry stays in the edit, so finding last_ still there one tick later counts it as
    // refused and records the field's message.
    if (!last_.isEmpty() && edit->text() == last_) refusals << Message(field);
    last_.clear();
    if (entries_.isEmpty()) {
      // Once every entry is used, any further ask is cancelled with Escape so the click can
      // return.
      QTest::keyClick(edit, Qt::Key_Escape);
      return;
    }
    // Entries are taken in order, one per ask; a contest's two sides, or an attack and its
    // critical table, each take the next one.
    last_ = entries_.takeFirst();
    QTest::keyClicks(edit, last_);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  QStringList entries_;
  QString last_;
  QTimer timer_;
};

// What Roll read: the named controls' texts in the order asked, and only the log rows the click
// added.
struct Shown {
  QStringList texts;
  std::vector<RollRecord> rows;
};

}  // namespace

class TestHandRolls : public QObject {
  Q_OBJECT

  static std::unique_ptr<StartedApp> Start(bool byHand) {
    // Fills the dice lines with kManyDice through the StartedApp callback; the switch is set for
    // this run right after.
    auto app = std::make_unique<StartedApp>(
        [](Session& session) { session.DiceLines().Fill(QLatin1String(kManyDice)); });
    app->session->ByHand().SetOn(byHand);
    return app;
  }

  static QString TextOf(QWidget* window, const QString& name) {
    // A memo of that name is tried first; any other name is read as a QLabel.
    if (auto* memo = window->findChild<QPlainTextEdit*>(name)) return memo->toPlainText();
    return window->findChild<QLabel*>(name)->text();
  }

  // Opens the tool, selects the first dice line, clicks the button and reads what the window and the log
  // show.
  static Shown Roll(StartedApp& app, Tool tool, const QString& button, const QStringList& names) {
    // Opened with the switch on, so that neither run makes an opening roll.
    const bool byHand = app.session->ByHand().On();
    app.session->ByHand().SetOn(true);
    OpenTool(*app.session, tool);
    // Restored right after opening, so the click rolls in this run's own mode.
    app.session->ByHand().SetOn(byHand);
    QWidget* window = app.session->Tools().Window(tool);
    // Only windows with a list view get a selection, its first row, which is the 6d+2 line.
    if (auto* list = window->findChild<QListView*>()) list->setCurrentIndex(list->model()->index(0, 0));
    // Rows logged before the click are skipped, so only this roll's rows are collected.
    const int before = app.windows->LogModel()->rowCount();
    // Returns once the roll is finished or cancelled; in the by-hand run the FaceTyper answers
    // inside this call.
    window->findChild<QPushButton*>(button)->click();
    Shown shown;
    for (const QString& name : names) shown.texts << TextOf(window, name);
    const RollLogModel* model = app.windows->LogModel();
    for (int row = before; row < model->rowCount(); ++row) shown.rows.push_back(model->Record(row));
    return shown;
  }

 private slots:
  // Each row gives the entries typed in the by-hand run and the faces scripted in the other, in
  // drawing order. A check accepts its three faces run together, spaced or comma-separated, as in
  // 354, 1 1 2 and 6,6,5.
  void typedFacesJudgeAsTheWindowsOwnDice_data() {
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<QStringList>("shown");
    const QStringList check{"CheckRollLabel", "CheckResultLabel"};
    QTest::newRow("check, failure") << Tool::Check << "CheckButton" << QStringList{"354"}
                                    << QList<int>{3, 5, 4} << check;
    QTest::newRow("check, critical success")
        << Tool::Check << "CheckButton" << QStringList{"1 1 2"} << QList<int>{1, 1, 2} << check;
    QTest::newRow("check, critical failure")
        << Tool::Check << "CheckButton" << QStringList{"6,6,5"} << QList<int>{6, 6, 5} << check;
    // Each side of the contest is asked for separately, 123 then 456, scripted as 1 to 6 in turn.
    QTest::newRow("contest, each side asked")
        << Tool::Contest << "ContestButton" << QStringList{"123", "456"} << QList<int>{1, 2, 3, 4, 5, 6}
        << QStringList{"ContestResultLabel"};
    const QStringList attack{"AttackResultLabel", "AttackResultMemo"};
    // A critical hit or miss asks a second time, for its table: 111 then 345, or 666 then 2 2 2.
    QTest::newRow("attack, critical hit and its table")
        << Tool::Attack << "AttackButton" << QStringList{"111", "345"} << QList<int>{1, 1, 1, 3, 4, 5}
        << attack;
    QTest::newRow("attack, critical miss and its table")
        << Tool::Attack << "AttackButton" << QStringList{"666", "2 2 2"} << QList<int>{6, 6, 6, 2, 2, 2}
        << attack;
    // A plain hit asks only once.
    QTest::newRow("attack, plain hit")
        << Tool::Attack << "AttackButton" << QStringList{"334"} << QList<int>{3, 3, 4} << attack;
    QTest::newRow("defence") << Tool::Defence << "DefenceButton" << QStringList{"4 4 4"}
                             << QList<int>{4, 4, 4} << QStringList{"DefenceResultLabel"};
    QTest::newRow("reaction") << Tool::Reaction << "ReactionButton" << QStringList{"5 6 2"}
                              << QList<int>{5, 6, 2}
                              << QStringList{"ReactionResultLabel", "ReactionResultMemo"};
    QTest::newRow("roll of one die") << Tool::Roll << "Roll1Button" << QStringList{"4"} << QList<int>{4}
                                     << QStringList{"RollResultLabel"};
    // 6d+2 typed as the total 9: faces 4, 1, 1, 1, 1, 1; a wound roll that follows is asked too.
    QTest::newRow("damage of many dice, by total")
        << Tool::Damage << "DamageButton" << QStringList{"9", "3 3 3"}
        << QList<int>{4, 1, 1, 1, 1, 1, 3, 3, 3}
        << QStringList{"DamageRollLabel", "CalcStaticText", "DamageResultMemo"};
  }
  void typedFacesJudgeAsTheWindowsOwnDice() {
    QFETCH(Tool, tool);
    QFETCH(QString, button);
    QFETCH(QStringList, typed);
    QFETCH(QList<int>, faces);
    QFETCH(QStringList, shown);

    Shown own;
    {
      // The scripted run's app is destroyed at the end of this block, before the by-hand app
      // starts.
      const std::unique_ptr<StartedApp> app = Start(false);
      ScriptedDice dice(*app->session, std::vector<std::int32_t>(faces.begin(), faces.end()));
      own = Roll(*app, tool, button, shown);
    }
    const std::unique_ptr<StartedApp> app = Start(true);
    // Created before Roll, so its timer is running when the click waits for faces.
    FaceTyper typer(typed);
    const Shown hand = Roll(*app, tool, button, shown);

    QCOMPARE(hand.texts, own.texts);
    // Keeps the row comparison from passing when neither run logs anything.
    QVERIFY(!hand.rows.empty());
    QCOMPARE(hand.rows.size(), own.rows.size());
    // A by-hand row differs from its scripted twin only by the mark appended after a semicolon and
    // space, its byHand flag and its time, so all three are set on the expected copy.
    const std::string mark = "; " + app->session->Texts().Text(text::kByHandMark);
    for (std::size_t i = 0; i < own.rows.size(); ++i) {
      RollRecord expected = own.rows[i];
      expected.inputs += mark;
      expected.byHand = true;
      expected.when = hand.rows[i].when;
      QCOMPARE(hand.rows[i], expected);
    }
    // Every ask was answered or cancelled, so no field is left showing.
    QVERIFY(VisibleField() == nullptr);
  }

  // The check's verdict straight from the success rule, for typed faces.
  void checkFollowsTheSuccessRule_data() {
    QTest::addColumn<int>("skill");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("roll");
    QTest::newRow("success at the skill") << 12 << "336" << 12;
    QTest::newRow("failure by one") << 12 << "346" << 13;
    QTest::newRow("critical success at 16") << 16 << "655" << 16;
    QTest::newRow("critical failure at 17") << 16 << "665" << 17;
    QTest::newRow("margin critical failure") << 5 << "455" << 14;
  }
  // Sets the skill, types one entry and compares the shown roll, the sum of the faces, with
  // VerdictText for that skill and roll.
  void checkFollowsTheSuccessRule() {
    QFETCH(int, skill);
    QFETCH(QString, typed);
    QFETCH(int, roll);
    const std::unique_ptr<StartedApp> app = Start(true);
    OpenTool(*app->session, Tool::Check);
    QWidget* window = app->session->Tools().Window(Tool::Check);
    // The track bar holds 33 minus the skill, so skill 12 sets 21 and skill 16 sets 17.
    Control<TrackBar>(window, "CheckTrackBar")->setValue(33 - skill);
    FaceTyper typer({typed});
    Control<QPushButton>(window, "CheckButton")->click();
    // For example, 336 sums to 12, 665 to 17 and 455 to 14.
    QCOMPARE(Control<QLabel>(window, "CheckRollLabel")->text(), QString::number(roll));
    QCOMPARE(Control<QLabel>(window, "CheckResultLabel")->text(),
             QString::fromStdString(VerdictText(app->session->Texts(), skill, roll)));
  }

  // dice is the count the entry is judged against: 3 for a check, 6 for the 6d of the damage line.
  // Six dice total from 6 to 36, so both 37 and 5 are BadTotal.
  void badFacesAreRefusedAndLogNothing_data() {
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("dice");
    QTest::addColumn<int>("problem");
    QTest::newRow("a zero") << Tool::Check << "CheckButton"
                            << "0 3 4" << 3 << int(TypedProblem::BadFace);
    QTest::newRow("a seven") << Tool::Check << "CheckButton"
                             << "347" << 3 << int(TypedProblem::BadFace);
    QTest::newRow("letters") << Tool::Check << "CheckButton"
                             << "abc" << 3 << int(TypedProblem::NotDigits);
    QTest::newRow("a sign") << Tool::Check << "CheckButton"
                            << "-3 4 5" << 3 << int(TypedProblem::NotDigits);
    QTest::newRow("too few") << Tool::Check << "CheckButton"
                             << "34" << 3 << int(TypedProblem::TooFew);
    QTest::newRow("too many") << Tool::Check << "CheckButton"
                              << "3456" << 3 << int(TypedProblem::TooMany);
    QTest::newRow("nothing") << Tool::Check << "CheckButton"
                             << "" << 3 << int(TypedProblem::Empty);
    QTest::newRow("an impossible total") << Tool::Damage << "DamageButton"
                                         << "37" << 6 << int(TypedProblem::BadTotal);
    QTest::newRow("a total below the dice") << Tool::Damage << "DamageButton"
                                            << "5" << 6 << int(TypedProblem::BadTotal);
  }
  void badFacesAreRefusedAndLogNothing() {
    QFETCH(Tool, tool);
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(int, dice);
    QFETCH(int, problem);
    const std::unique_ptr<StartedApp> app = Start(true);
    OpenTool(*app->session, tool);
    QWidget* window = app->session->Tools().Window(tool);
    if (auto* list = window->findChild<QListView*>()) list->setCurrentIndex(list->model()->index(0, 0));
    const int before = app->windows->LogModel()->rowCount();
    QString word;
    bool stillAsking = false;
    // Queued before the click and run inside it. It checks that a field is asking, types the
    // entry, reads the word, checks the field still asks, then cancels.
    QTimer::singleShot(0, window, [&] {
      FacesField* field = VisibleField();
      QVERIFY(field != nullptr);
      QTest::keyClicks(field->Edit(), typed);
      QTest::keyClick(field->Edit(), Qt::Key_Return);
      word = Message(field).replace(QChar::Nbsp, QLatin1Char(' '));  // shown with phrases kept whole
      // A refused entry leaves the field open for another try.
      stillAsking = field->isVisible();
      // Escape cancels the roll, so the click returns.
      QTest::keyClick(field->Edit(), Qt::Key_Escape);
    });
    window->findChild<QPushButton*>(button)->click();

    // Builds the TypedFaces the refusal should describe: its problem and the characters typed
    // without spaces. For example, 0 3 4 counts 3, 3456 counts 4 and -3 4 5 counts 4.
    TypedFaces read;
    read.problem = static_cast<TypedProblem>(problem);
    read.counted = static_cast<std::int32_t>(QString(typed).remove(QLatin1Char(' ')).size());
    QVERIFY(stillAsking);
    QCOMPARE(word, QString::fromStdString(TypedProblemText(app->session->Texts(), read, dice)));
    QVERIFY(!word.isEmpty());
    // A refused entry followed by Escape adds no log row.
    QCOMPARE(app->windows->LogModel()->rowCount(), before);
    QVERIFY(VisibleField() == nullptr);
  }

  // With the switch on a window opens without rolling and waits for its button; a
  // second roll asked while faces are awaited is not made.
  void openingWaitsAndOneRollAtATime() {
    const std::unique_ptr<StartedApp> app = Start(true);
    OpenTool(*app->session, Tool::Check);
    QWidget* check = app->session->Tools().Window(Tool::Check);
    // With the switch on, opening the tool logs nothing and leaves the roll label empty.
    QCOMPARE(app->windows->LogModel()->rowCount(), 0);
    QCOMPARE(Control<QLabel>(check, "CheckRollLabel")->text(), QString());
    int rowsMeanwhile = -1;
    // Runs inside the first click while it waits; the second click there must do nothing, then 222
    // answers the first ask.
    QTimer::singleShot(0, check, [&] {
      Control<QPushButton>(check, "CheckButton")->click();  // ignored: faces are awaited
      rowsMeanwhile = app->windows->LogModel()->rowCount();
      QTest::keyClicks(VisibleField()->Edit(), QStringLiteral("222"));
      QTest::keyClick(VisibleField()->Edit(), Qt::Key_Return);
    });
    Control<QPushButton>(check, "CheckButton")->click();
    QCOMPARE(rowsMeanwhile, 0);
    QCOMPARE(app->windows->LogModel()->rowCount(), 1);
    // Faces 2, 2 and 2 give a roll of 6.
    QCOMPARE(Control<QLabel>(check, "CheckRollLabel")->text(), QStringLiteral("6"));
  }

  // Hiding the window while its faces are awaited cancels the roll.
  void hidingTheWindowCancels() {
    const std::unique_ptr<StartedApp> app = Start(true);
    OpenTool(*app->session, Tool::Check);
    QWidget* check = app->session->Tools().Window(Tool::Check);
    // Clicking the tool toggles its window off while the click still waits for faces.
    QTimer::singleShot(0, check, [&] { app->session->Tools().Click(Tool::Check); });
    Control<QPushButton>(check, "CheckButton")->click();
    // The click returns with the window hidden and nothing logged.
    QVERIFY(!check->isVisible());
    QCOMPARE(app->windows->LogModel()->rowCount(), 0);
  }

  void theSwitchIsStored() {
    const std::unique_ptr<StartedApp> app = Start(false);
    QCOMPARE(app->session->ByHand().On(), false);  // off at first
    QAction* entry = app->windows->Main()->findChild<QAction*>(QStringLiteral("DiceByHandMenuItem"));
    // The menu entry is checkable and follows the switch both ways.
    QVERIFY(entry != nullptr && entry->isCheckable() && !entry->isChecked());
    entry->trigger();
    QVERIFY(app->session->ByHand().On());
    QVERIFY(entry->isChecked());
    SaveSettings(*app->session, app->windows->Main(), DisplayModes{});
    // Stored as the text 1 under Preferences/DiceByHand.
    QCOMPARE(OpenSettingsStore()->value(QStringLiteral("Preferences/DiceByHand")).toString(),
             QStringLiteral("1"));
    app->session->ByHand().SetOn(false);
    // Turning the switch off directly also unchecks the menu entry.
    QVERIFY(!entry->isChecked());
    LoadWindowSettings(*app->session);
    // Loading the stored settings turns the switch back on.
    QVERIFY(app->session->ByHand().On());
  }
};

QTEST_MAIN(TestHandRolls)
#include "test_hand_rolls.moc"
