// What Qt's accessibility interfaces, and so a screen reader, are told of Tavu's own
// controls: the skill and not the slider's position, the spin edits' numbers and ranges,
// toolbar buttons whose action opens their tool, menu entries without their shortcut,
// windows as windows, text panes that Tab leaves, and every result told in words.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include "core/text_ids.h"
#include "core/tool_table.h"
#include "support/scripted_dice.h"
#include "support/test_environment.h"
#include "support/tool_window_checks.h"
#include "ui/shell/main_form.h"
#include "ui/widgets/announcer.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/track_bar.h"

using namespace tavu;

namespace {

// Hands back the accessibility interface Qt builds for the object, so every check below reads what
// an assistive tool would read rather than the widget's own state.
QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// The number a mark label shows ("<10" beside a slider whose effective skill is 10).
int Number(const QLabel* label) {
  // Kept static so it is compiled once; every character other than a digit or minus is stripped,
  // so "<10" becomes "10", and a label with no digits gives an empty string, which toInt turns
  // into 0.
  static const QRegularExpression kNotNumber(QStringLiteral("[^0-9-]"));
  return QString(label->text()).remove(kNotNumber).toInt();
}

// Counts the announcer's showings: each is an alert that a screen reader speaks.
struct ShowCounter : QObject {
  // Number of Show events the announcer received since the filter was installed.
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++count;
    // Returning false lets the Show event reach the announcer as usual; the filter only counts.
    return false;
  }
};

// An empty string when the window has no Announcer child, so a comparison with the expected text
// fails instead of dereferencing null; otherwise the accessible Name, the words spoken.
QString Told(QWidget* window) {
  const auto* announcer = window->findChild<Announcer*>();
  return announcer == nullptr ? QString() : Of(const_cast<Announcer*>(announcer))->text(QAccessible::Name);
}

}  // namespace

class TestAccessibleValues : public QObject {
  Q_OBJECT

 private slots:
  // Every test function gets a freshly started app, and cleanup destroys it, so open windows or
  // quick mode from one function never carry into the next.
  void init() { app_ = std::make_unique<test::StartedApp>(); }
  void cleanup() { app_.reset(); }

  // Each row names a tool window, its slider and the label that shows the skill, all looked up by
  // objectName.
  void skillSlidersReportTheSkill_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("mark");
    QTest::newRow("check") << "CheckForm"
                           << "CheckTrackBar"
                           << "CheckMarkLabel";
    QTest::newRow("contest, left") << "ContestForm"
                                   << "ContestTrackBar1"
                                   << "Contest1MarkLabel";
    QTest::newRow("attack") << "AttackForm"
                            << "AttackTrackBar"
                            << "AttackMarkLabel";
  }
  void skillSlidersReportTheSkill() {
    QFETCH(QString, window);
    QFETCH(QString, slider);
    QFETCH(QString, mark);
    // FindWindow searches only the tool windows, matching by object name.
    QWidget* form = FindWindow(window);
    auto* bar = form->findChild<TrackBar*>(slider);
    auto* shown = form->findChild<QLabel*>(mark);
    QVERIFY(bar != nullptr && shown != nullptr);
    QAccessibleInterface* control = Of(bar);
    QAccessibleValueInterface* value = control->valueInterface();
    QVERIFY(value != nullptr);
    // Compared with the number the label shows, not with bar->value(), so the check holds whatever
    // mapping the bar uses between its position and the skill.
    QCOMPARE(value->currentValue().toInt(), Number(shown));
    // The same 3 to 30 range is expected of every row.
    QCOMPARE(value->minimumValue().toInt(), 3);
    QCOMPARE(value->maximumValue().toInt(), 30);
    // Increase raises the skill the window shows; setting the value puts it there.
    const int before = value->currentValue().toInt();
    // Increase must move both the accessible value and the label by exactly one, e.g. 10 to 11.
    control->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(value->currentValue().toInt(), before + 1);
    QCOMPARE(Number(shown), before + 1);
    // 30 is the maximum checked above; a further Increase must leave it at 30, not wrap or pass
    // it.
    value->setCurrentValue(30);
    QCOMPARE(Number(shown), 30);
    control->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(value->currentValue().toInt(), 30);
  }

  // Gathers every failing field by name instead of stopping at the first, so one run lists all of
  // them.
  void spinEditsReportTheirNumberAndRange() {
    QStringList wrong;
    for (const ToolInfo& info : kTools) {
      for (SpinEdit* spin : app_->session->Tools().Window(info.tool)->findChildren<SpinEdit*>()) {
        // One above the minimum so a value interface that only echoes the minimum fails: with a
        // minimum of 3 the field is set to 4, and after Increase it must read 5.
        spin->SetValue(spin->Minimum() + 1);
        QAccessibleValueInterface* value = Of(spin)->valueInterface();
        if (value == nullptr || value->currentValue().toInt() != spin->Minimum() + 1 ||
            value->minimumValue().toInt() != spin->Minimum() ||
            value->maximumValue().toInt() != spin->Maximum()) {
          wrong << spin->objectName();
          // Skips the Increase check, which would use the missing or wrong interface.
          continue;
        }
        Of(spin)->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        // Both the widget and its accessible value must have moved by one step.
        if (spin->Value() != spin->Minimum() + 2 || value->currentValue().toInt() != spin->Value())
          wrong << spin->objectName() + QStringLiteral(" (Increase)");
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
  }

  void toolbarButtonsOpenTheirToolThroughTheirAction() {
    // The toolbar window is shown before any of its buttons is acted on.
    app_->windows->Main()->show();
    for (const ToolInfo& info : kTools) {
      QAbstractButton* button = app_->session->Tools().Of(info.tool).button;
      // A bit test on the policy: the button must be reachable with Tab.
      QVERIFY(button->focusPolicy() & Qt::TabFocus);
      QAccessibleActionInterface* action = Of(button)->actionInterface();
      // The toggle action opens the tool and the press action below closes it again, so both names
      // are exercised on each button.
      QVERIFY(action->actionNames().contains(QAccessibleActionInterface::toggleAction()));
      action->doAction(QAccessibleActionInterface::toggleAction());
      // Polled, because the window is shown after events are processed rather than during
      // doAction.
      QTRY_VERIFY(app_->session->Tools().Window(info.tool)->isVisible());
      QVERIFY(button->isChecked());
      // The accessible checked state must follow the button's own.
      QVERIFY(Of(button)->state().checked);
      action->doAction(QAccessibleActionInterface::pressAction());
      QTRY_VERIFY(!app_->session->Tools().Window(info.tool)->isVisible());
      QVERIFY(!button->isChecked());
    }
  }

  // Identical faces make every result the same, so the second click below repeats the first one's
  // outcome.
  void everyRollIsToldInWords() {
    // The same faces each time: a repeated result is told again.
    test::ScriptedDice dice(*app_->session, {4, 4, 4, 4, 4, 4, 4, 4, 4});
    QWidget* check = app_->session->Tools().Window(Tool::Check);
    test::OpenTool(*app_->session, Tool::Check);
    // Polled because the announcer appears only after opening has been processed.
    QTRY_VERIFY(check->findChild<Announcer*>() != nullptr);
    auto* announcer = check->findChild<Announcer*>();
    QVERIFY(announcer->isVisible());
    // The AlertMessage role is what gets the text spoken without focus moving to it.
    QCOMPARE(Of(announcer)->role(), QAccessible::AlertMessage);
    const auto* roll = check->findChild<QLabel*>(QStringLiteral("CheckRollLabel"));
    const auto* result = check->findChild<QLabel*>(QStringLiteral("CheckResultLabel"));
    // The expected words are built from the window's own labels: caption, then the roll, then the
    // result text as test::ReadText reads it.
    QCOMPARE(Told(check),
             QStringLiteral("%1: %2, %3")
                 .arg(test::BuiltText(text::kCheckQuickCaption), roll->text(), test::ReadText(result)));
    // Installed only after the first announcement, so it counts just the two clicks' showings; the
    // count must reach 2 though both results are the same.
    ShowCounter shows;
    announcer->installEventFilter(&shows);
    test::Control<QAbstractButton>(check, "CheckButton")->click();
    QTRY_COMPARE(shows.count, 1);
    test::Control<QAbstractButton>(check, "CheckButton")->click();
    QTRY_COMPARE(shows.count, 2);
  }

  void quickModeTellsFromTheQuickWindow() {
    // Quick mode is set before the tool opens and the dice are scripted after, so only the button
    // click uses the three sixes, giving 18.
    app_->windows->Main()->SetQuickModeCheck(true);
    test::OpenTool(*app_->session, Tool::Roll);
    test::ScriptedDice dice(*app_->session, {6, 6, 6});
    QWidget* roll = app_->session->Tools().Window(Tool::Roll);
    test::Control<QAbstractButton>(roll, "Roll3Button")->click();
    QWidget* quick = app_->session->Quick().Window();
    QTRY_VERIFY(quick->findChild<Announcer*>() != nullptr);
    // The announcement must come from the quick window's announcer, not from the roll window's.
    QCOMPARE(Told(quick), QStringLiteral("%1: 18").arg(test::BuiltText(text::kRollQuickCaption)));
  }

  void windowsAreWindowsAndPanesLetTabGo() {
    QStringList wrong;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // Unnamed top-level widgets are skipped; only named ones are held to these rules.
      if (window->objectName().isEmpty()) continue;
      // A named top-level that reports the Client role, rather than a window role, is listed.
      if (Of(window)->role() == QAccessible::Client) wrong << window->objectName();
      for (QPlainTextEdit* pane : window->findChildren<QPlainTextEdit*>()) {
        // A text pane must pass Tab on to the next control instead of inserting it.
        if (!pane->tabChangesFocus()) wrong << pane->objectName() + QStringLiteral(" keeps Tab");
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
  }

  void menuEntriesAreNamedWithoutTheirShortcut() {
    auto* menu = app_->windows->Main()->findChild<QMenu*>(QStringLiteral("MainPopupMenu"));
    QVERIFY(menu != nullptr);
    QAccessibleInterface* list = Of(menu);
    int checkable = 0;
    for (int i = 0; i < list->childCount(); ++i) {
      QAccessibleInterface* entry = list->child(i);
      // Qt places an action's shortcut after a tab in its text; the accessible Name must not carry
      // it.
      QVERIFY(!entry->text(QAccessible::Name).contains(QLatin1Char('\t')));
      if (entry->state().checkable) {
        ++checkable;
        // Every checkable entry must report itself as a check box, and at least four must exist.
        QCOMPARE(entry->role(), QAccessible::CheckBox);
      }
    }
    QVERIFY(checkable >= 4);
    auto* quick = menu->findChild<QAction*>(QStringLiteral("QuickModeMenuItem"));
    QCOMPARE(Of(quick)->text(QAccessible::Name), test::BuiltText(text::kQuickModeMenu));
    // The shortcut is reported separately, as the Accelerator text.
    QCOMPARE(Of(quick)->text(QAccessible::Accelerator), QStringLiteral("Ctrl+Q"));
  }

 private:
  // Returns nullptr when no tool window has the given object name.
  QWidget* FindWindow(const QString& name) const {
    for (const ToolInfo& info : kTools) {
      QWidget* window = app_->session->Tools().Window(info.tool);
      if (window->objectName() == name) return window;
    }
    return nullptr;
  }

  // Owned here; reset in cleanup so each test function ends with the app torn down.
  std::unique_ptr<test::StartedApp> app_;
};

QTEST_MAIN(TestAccessibleValues)
#include "test_accessible_values.moc"
