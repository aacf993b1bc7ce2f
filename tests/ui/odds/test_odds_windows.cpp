// The odds line of every tool window: shown with the setting, following the inputs at
// once, and with the odds off every window exactly as designed. Also the menu entry and
// the stored setting.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStringListModel>
#include <QTest>

#include "app/startup_windows.h"
#include "core/odds/attack_odds.h"
#include "core/odds/check_odds.h"
#include "core/odds/contest_odds.h"
#include "core/odds/defence_odds.h"
#include "core/odds/line_odds.h"
#include "core/odds/reaction_odds.h"
#include "core/rules/attack_rules.h"
#include "core/rules/damage_rules.h"
#include "core/rules/reaction_rules.h"
#include "core/tool_table.h"
#include "support/scripted_dice.h"
#include "support/test_environment.h"
#include "support/tool_window_checks.h"
#include "ui/shell/main_form.h"
#include "ui/shell/odds_display.h"
#include "ui/shell/session.h"
#include "ui/shell/texts.h"
#include "ui/widgets/band_bar.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/track_bar.h"

using namespace tavu;
using tavu::test::FacesFor3d6;
using tavu::test::ScriptedDice;

// Checks the odds line of each tool window against the core odds functions, and shows that
// switching the odds off restores the window's layout. Each test starts a fresh app from init with
// four dice lines filled in, and opens windows through OpenSteadily so every die is a 3. Controls
// are set by object name, and each label's text is compared with the text built from the same
// inputs. Measure records the window size and every control's geometry outside the odds line, so
// layouts with the odds on and off can be compared as lists. The last tests cover the menu action
// and the stored setting.
Q_DECLARE_METATYPE(tavu::Tool)

namespace {

// Where one control stands: its class and name, its place and whether it is hidden.
struct Place {
  QString control;
  QRect geometry;
  bool hidden;
  // The defaulted equality lets QCOMPARE and != compare whole lists of places.
  bool operator==(const Place&) const = default;
};

// Walks from the widget up through its parents, stopping before the window itself. A control
// counts as part of the odds line if it, or any container it sits in, has "Odds" in its object
// name.
bool InOddsLine(const QWidget* widget, const QWidget* window) {
  for (const QWidget* w = widget; w != nullptr && w != window; w = w->parentWidget())
    if (w->objectName().contains(QStringLiteral("Odds"))) return true;
  return false;
}

// The window's size and every control's place, the odds line left out.
QList<Place> Measure(QWidget* window) {
  // Pending events are handled and the layout is activated before reading, so geometry changes
  // from showing or hiding the odds line are already applied.
  QCoreApplication::processEvents();
  if (window->layout() != nullptr) window->layout()->activate();
  // The first entry is the window's own size, so any growth or shrink of the window shows up in
  // the comparison.
  QList<Place> places{{QStringLiteral("window"), QRect(QPoint(), window->size()), false}};
  const QList<QWidget*> controls = window->findChildren<QWidget*>();
  for (int i = 0; i < controls.size(); ++i) {
    const QWidget* control = controls[i];
    // Child top-level widgets, such as dialogs, have their own geometry and are left out, as is
    // everything in the odds line.
    if (control->isWindow() || InOddsLine(control, window)) continue;
    // The index in findChildren order is part of the key. Two windows compare equal only if their
    // controls were created in the same order with the same classes and names.
    const QString name = QString::number(i) + QLatin1Char(' ') +
                         QString::fromLatin1(control->metaObject()->className()) + QLatin1Char(' ') +
                         control->objectName();
    // isHidden records only whether a control was explicitly hidden. Because of this, measuring a
    // window that is not showing still gives stable values.
    places.append({name, control->geometry(), control->isHidden()});
  }
  return places;
}

// Opens the tool with every die a 3, so that each opening shows the same results.
QWidget* OpenSteadily(Session& session, Tool tool) {
  // Forty faces of 3 cover any rolls the window makes as it opens. This makes each opening show
  // the same results, so layouts from separate apps are comparable.
  ScriptedDice dice(session, std::vector<std::int32_t>(40, 3));
  // The tool is clicked only if its window is not visible, so opening an already open window
  // leaves it as it is.
  if (!session.Tools().Window(tool)->isVisible()) session.Tools().Click(tool);
  return session.Tools().Window(tool);
}

QString Shown(const QWidget* window, const char* name) {
  return test::ReadText(test::Control<QLabel>(window, name));
}
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Four lines separated by CRLF. The tests below expect odds for the first two and an empty odds
// line for the last two.
constexpr auto kDiceLines = "2d+1\r\n1d-5\r\n2x+1\r\nd6";

}  // namespace

class TestOddsWindows : public QObject {
  Q_OBJECT

  std::unique_ptr<test::StartedApp> app_;

  QWidget* Open(Tool tool) { return OpenSteadily(*app_->session, tool); }
  OddsSwitch& Odds() { return app_->session->Odds(); }

 private slots:
  void init() {
    app_ = std::make_unique<test::StartedApp>();
    app_->session->DiceLines().Fill(QString::fromLatin1(kDiceLines));
  }
  void cleanup() { app_.reset(); }

  void oddsOff_leaveEveryWindowAsDesigned_data() {
    QTest::addColumn<Tool>("tool");
    // One data row per entry of the tool table, named after the window's form.
    for (const ToolInfo& info : kTools) QTest::newRow(info.formName) << info.tool;
  }
  void oddsOff_leaveEveryWindowAsDesigned() {
    QFETCH(Tool, tool);
    // The shared app is dropped first, so the app that never showed odds is the only one alive
    // while its window is measured.
    app_.reset();
    QList<Place> designed;
    {
      // Created and opened with the odds off: no odds line was ever shown.
      test::StartedApp neverOn([](Session& session) { session.Odds().SetOn(false); });
      neverOn.session->DiceLines().Fill(QString::fromLatin1(kDiceLines));
      designed = Measure(OpenSteadily(*neverOn.session, tool));
    }
    app_ = std::make_unique<test::StartedApp>();
    app_->session->DiceLines().Fill(QString::fromLatin1(kDiceLines));
    QWidget* window = Open(tool);
    const QList<Place> withOdds = Measure(window);
    // The Roll window has no odds line, so only the other windows must change when the odds are
    // on.
    if (tool != Tool::Roll) QVERIFY(withOdds != designed);  // the line takes room
    Odds().SetOn(false);
    // Turning the odds off must give back exactly the layout of a window that never showed them.
    // Turning them on again, and then off again, must repeat both layouts.
    QCOMPARE(Measure(window), designed);
    Odds().SetOn(true);
    QCOMPARE(Measure(window), withOdds);
    Odds().SetOn(false);
    QCOMPARE(Measure(window), designed);
  }

  void oddsLine_showsAndHidesInEveryWindowAtOnce() {
    // One name for each window's odds line. With every tool open, seven visible lines means each
    // window has its own line showing.
    const char* lines[] = {"CheckOddsLabel",   "ContestOddsLabel", "OtherOddsLabel",   "AttackOddsLabel",
                           "DefenceOddsLabel", "DamageOddsLabel",  "ReactionOddsPanel"};
    for (const ToolInfo& info : kTools) Open(info.tool);
    const auto shown = [&] {
      int count = 0;
      for (const ToolInfo& info : kTools)
        for (const char* name : lines)
          if (auto* line =
                  app_->session->Tools().Of(info.tool).window->findChild<QWidget*>(QString::fromLatin1(name)))
            count += line->isVisible() ? 1 : 0;
      return count;
    };
    QCOMPARE(shown(), 7);
    // The menu action alone must switch the odds off in every open window.
    app_->windows->Main()->findChild<QAction*>(QStringLiteral("ShowOddsMenuItem"))->trigger();
    QVERIFY(!Odds().On());
    QCOMPARE(shown(), 0);
  }

  void check_followsTheSlider() {
    QWidget* window = Open(Tool::Check);
    // The Check window opens with its slider at 10, so its odds line starts with the odds for 10.
    QCOMPARE(Shown(window, "CheckOddsLabel"), Q(CheckOddsText(test::BuiltTexts(), OddsOfCheck(10))));
    test::Control<TrackBar>(window, "CheckTrackBar")->setValue(33 - 16);
    QCOMPARE(Shown(window, "CheckOddsLabel"), Q(CheckOddsText(test::BuiltTexts(), OddsOfCheck(16))));
  }

  void contest_followsBothSlidersAndTheKind() {
    QWidget* window = Open(Tool::Contest);
    QCOMPARE(Shown(window, "ContestOddsLabel"),
             Q(QuickContestOddsText(test::BuiltTexts(), OddsOfQuickContest(10, 10))));
    test::Control<TrackBar>(window, "ContestTrackBar1")->setValue(33 - 14);
    test::Control<TrackBar>(window, "ContestTrackBar2")->setValue(33 - 8);
    QCOMPARE(Shown(window, "ContestOddsLabel"),
             Q(QuickContestOddsText(test::BuiltTexts(), OddsOfQuickContest(14, 8))));
    // Clicking the box switches from a quick contest to a regular one. The same skills must then
    // show the regular contest odds.
    test::Control<QCheckBox>(window, "QuickCheckBox")->click();
    QCOMPARE(Shown(window, "ContestOddsLabel"),
             Q(RegularContestOddsText(test::BuiltTexts(), OddsOfRegularContest(14, 8))));
  }

  void other_followsTheSelectedLineWithoutRolling() {
    QWidget* window = Open(Tool::Other);
    QCOMPARE(Shown(window, "OtherOddsLabel"),
             Q(ExpressionOddsText(test::BuiltTexts(), *OddsOfExpression("2d+1"))));
    auto* list = test::Control<QListView>(window, "DiceListBox");
    const QString total = Shown(window, "RollResultLabel");
    // Moving the selection by keyboard must update the odds line at once, without rolling. The
    // result label stays as it was.
    QTest::keyClick(list, Qt::Key_Down);  // selects without rolling
    QCOMPARE(Shown(window, "RollResultLabel"), total);
    QCOMPARE(Shown(window, "OtherOddsLabel"),
             Q(ExpressionOddsText(test::BuiltTexts(), *OddsOfExpression("1d-5"))));
    for (const char* noDice : {"2x+1", "d6"}) {
      QTest::keyClick(list, Qt::Key_Down);
      // Lines with no dice odds must leave the odds line empty. The line is passed as the failure
      // message.
      QVERIFY2(Shown(window, "OtherOddsLabel").isEmpty(), noDice);
    }
  }

  void attack_followsEveryInputAndTheLocationARollMovedTo() {
    QWidget* window = Open(Tool::Attack);
    const auto expected = [](int aimed, int skill) {
      return Q(AttackOddsText(test::BuiltTexts(), OddsOfAttack(aimed, skill)));
    };
    // The window opens with the location at index 5 and skill 10.
    QCOMPARE(Shown(window, "AttackOddsLabel"), expected(5, 10));
    test::Control<TrackBar>(window, "AttackTrackBar")->setValue(33 - 12);
    auto* locations = test::Control<QComboBox>(window, "LocationComboBox");
    locations->setCurrentIndex(0);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the signal is emitted by hand. After this, location 0 takes 7 off the skill: 12 − 7 = 5.
    emit locations->activated(0);  // the user's choice
    QCOMPARE(Shown(window, "AttackOddsLabel"), expected(0, 12 - 7));
    test::Control<QCheckBox>(window, "InanimatedCheckBox")->click();
    // The checkbox adds 4, so 5 becomes 9.
    QCOMPARE(Shown(window, "AttackOddsLabel"), expected(0, 12 - 7 + 4));
    // Far below the scale the mark stops at 0, but the roll is judged unclamped.
    auto* sizes = test::Control<QComboBox>(window, "SizeComboBox");
    sizes->setCurrentIndex(0);
    emit sizes->activated(0);
    // Size row 0 takes 15 more off, giving 9 − 15 = −6. The odds are computed from −6 and not from
    // the clamped mark.
    QCOMPARE(Shown(window, "AttackOddsLabel"), expected(0, 12 - 7 + 4 - 15));
    sizes->setCurrentIndex(kDefaultSizeRow);
    // The default size is restored, so the roll below is judged on 9 again.
    emit sizes->activated(kDefaultSizeRow);
    // A miss by 1 at the brain strikes the torso, which the next roll aims at.
    {
      ScriptedDice dice(*app_->session, FacesFor3d6(10));
      test::Control<QPushButton>(window, "AttackButton")->click();
    }
    // Rolling 10 against 9 misses by 1, which moves the location box to index 5. The next odds use
    // location 5 with no penalty, and the +4 from the checkbox still applies: 12 + 4 = 16.
    QCOMPARE(locations->currentIndex(), 5);
    QCOMPARE(Shown(window, "AttackOddsLabel"), expected(5, 12 + 4));
  }

  void defence_followsTheTotalWithRetreat() {
    QWidget* window = Open(Tool::Defence);
    DefenceInputs inputs;
    QCOMPARE(Shown(window, "DefenceOddsLabel"),
             Q(DefenceOddsText(test::BuiltTexts(), OddsOfDefence(inputs))));
    // The value is set as text, the way the picker does it, so the odds must follow a text change
    // as well as a value change.
    test::Control<SpinEdit>(window, "DBPSpinEdit")->SetText(QStringLiteral("21"));  // as the picker sets it
    test::Control<QCheckBox>(window, "RetreatCheckBox")->click();
    inputs.dbp = 21;
    inputs.retreatBonus = RetreatBonus(true);
    QCOMPARE(Shown(window, "DefenceOddsLabel"),
             Q(DefenceOddsText(test::BuiltTexts(), OddsOfDefence(inputs))));
    // The position box is set without emitting activated, so the odds must follow a plain index
    // change too.
    test::Control<QComboBox>(window, "DefencePosComboBox")->setCurrentIndex(3);
    inputs.positionModifier = PositionModifier(3);
    QCOMPARE(Shown(window, "DefenceOddsLabel"),
             Q(DefenceOddsText(test::BuiltTexts(), OddsOfDefence(inputs))));
  }

  void damage_followsTheLineAndEveryInput() {
    QWidget* window = Open(Tool::Damage);
    // Builds the expected text from the same location multiplier, cap, DR and flag that the window
    // must derive from its controls.
    const auto expected = [](const char* line, int location, int type, int ht, int dr, bool flaming) {
      DamageInput input;
      input.multiplier = LocationMultiplier(location, type);
      input.cap = LocationCap(location, type, ht);
      input.dr = dr;
      input.flamingIcy = flaming;
      return Q(DamageOddsText(test::BuiltTexts(), *OddsOfDamage(line, input)));
    };
    // When opened, the window shows the first dice line, location 5, type 0, HT 10, no DR and no
    // flaming.
    QCOMPARE(Shown(window, "DamageOddsLabel"), expected("2d+1", 5, 0, 10, 0, false));
    test::Control<QComboBox>(window, "LocationComboBox2")->setCurrentIndex(2);
    test::Control<QComboBox>(window, "DamageTypeComboBox")->setCurrentIndex(1);
    test::Control<SpinEdit>(window, "HTSpinEdit")->SetValue(8);
    test::Control<SpinEdit>(window, "DRSpinEdit")->SetValue(2);
    test::Control<QCheckBox>(window, "FlamingIcyCheckBox")->click();
    QCOMPARE(Shown(window, "DamageOddsLabel"), expected("2d+1", 2, 1, 8, 2, true));
    auto* list = test::Control<QListView>(window, "DiceListBox2");
    list->setCurrentIndex(
        app_->session->DiceLines().DamageModel()->index(2, 0));  // "2x+1": no odds, and no message
    QVERIFY(Shown(window, "DamageOddsLabel").isEmpty());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void reaction_barFollowsTheAdjustmentAndNamesTheLastBand() {
    // Every die of OpenSteadily is a 3, so the opening roll totals 9.
    QWidget* window = Open(Tool::Reaction);  // rolled 9: the band 7 .. 9
    auto* bar = test::Control<BandBar>(window, "ReactionOddsBar");
    const auto shares = [bar] {
      QList<double> values;
      for (const BandBar::Segment& segment : bar->Segments()) values << segment.share;
      return values;
    };
    const ReactionOdds none = OddsOfReaction(0);
    // Each segment's share must match the reaction odds with no adjustment, in band order.
    QCOMPARE(shares(), QList<double>(none.begin(), none.end()));
    QCOMPARE(bar->Marked(), ReactionBandIndex(9));
    // Segment 6 must be drawn in the colour of a critical success from the session's colours.
    QCOMPARE(bar->Segments()[6].colour,
             ToQColor(ColourOf(app_->session->Colours(), ResultCategory::CriticalSuccess)));
    QCOMPARE(Shown(window, "ReactionOddsLabel"), Q(ReactionBandOddsText(test::BuiltTexts(), none, 9)));
    // A new adjustment changes the bar and the chance of the same band at once, without a roll.
    test::Control<SpinEdit>(window, "ReactionAdjSpinEdit")->SetText(QStringLiteral("-7"));
    const ReactionOdds worse = OddsOfReaction(-7);
    QCOMPARE(shares(), QList<double>(worse.begin(), worse.end()));
    QCOMPARE(Shown(window, "ReactionOddsLabel"), Q(ReactionBandOddsText(test::BuiltTexts(), worse, 9)));
    {
      ScriptedDice dice(*app_->session, FacesFor3d6(18));
      test::Control<QPushButton>(window, "ReactionButton")->click();
    }
    // 18 − 7 = 11, so the mark moves to the band holding 11.
    QCOMPARE(bar->Marked(), ReactionBandIndex(11));
    QCOMPARE(Shown(window, "ReactionOddsLabel"), Q(ReactionBandOddsText(test::BuiltTexts(), worse, 11)));
  }

  void menuEntry_afterQuickModeWithACheckMarkAndNoShortcut() {
    TMainForm* main = app_->windows->Main();
    auto* menu = main->findChild<QMenu*>(QStringLiteral("MainPopupMenu"));
    const QList<QAction*> items = menu->actions();
    const auto quick = std::find_if(items.begin(), items.end(),
                                    [](QAction* item) { return item->objectName() == "QuickModeMenuItem"; });
    // std::next requires that the Quick mode action was found. The odds action must come directly
    // after it in the menu.
    QAction* odds = *std::next(quick);
    QCOMPARE(odds->objectName(), QStringLiteral("ShowOddsMenuItem"));
    QCOMPARE(odds->text(), app_->session->Text(17000));  // no shortcut shown beside it
    // The action's text matches the session text, and it has no shortcut, so no key combination
    // toggles the odds.
    QCOMPARE(odds->shortcut(), QKeySequence());
    QVERIFY(odds->isCheckable() && odds->isChecked());
    odds->trigger();
    QVERIFY(!odds->isChecked() && !Odds().On());
    odds->trigger();
    QVERIFY(odds->isChecked() && Odds().On());
    // The letter O is no shortcut: it reaches the focused control.
    QWidget* check = Open(Tool::Check);
    // Pressing O in the Check window must leave the window open and the odds on.
    QTest::keyClick(check, Qt::Key_O);
    QVERIFY(check->isVisible() && Odds().On());
  }

  void setting_storedWithTheDisplaySettings() {
    app_.reset();
    // A temporary configuration takes the place of the shared app's settings, so what is written
    // and read here stays within this test.
    test::TemporaryConfig config;
    {
      const auto session = test::MakeSession();
      StartupWindows first(*session);
      first.Main()->show();           // reads the settings
      QVERIFY(session->Odds().On());  // the default
      first.Main()->findChild<QAction*>(QStringLiteral("ShowOddsMenuItem"))->trigger();
      // Exiting stores the preferences. The file below must then hold the switch as "0".
      first.Main()->findChild<QAction*>(QStringLiteral("ExitMenuItem"))->trigger();
    }
    QCOMPARE(QSettings(config.SettingsFile(), QSettings::IniFormat).value("Preferences/ShowOdds").toString(),
             QStringLiteral("0"));
    const auto session = test::MakeSession();
    StartupWindows second(*session);
    // Showing the main window of a second session reads the stored setting. That session must
    // start with the odds off, the menu action unchecked and the check odds label hidden.
    second.Main()->show();
    QVERIFY(!session->Odds().On());
    QVERIFY(!second.Main()->findChild<QAction*>(QStringLiteral("ShowOddsMenuItem"))->isChecked());
    QVERIFY(test::Control<QLabel>(second.Window(Tool::Check), "CheckOddsLabel")->isHidden());
  }
};

QTEST_MAIN(TestOddsWindows)
#include "test_odds_windows.moc"
