// The reaction window: the roll on show and on the button, the adjustment and its
// picker, the band's texts and colours, and the quick-mode report.
#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "support/scripted_dice.h"
#include "support/test_environment.h"
#include "ui/combat/reaction_form.h"
#include "ui/shell/main_form.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/session.h"
#include "ui/shell/texts.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/column_popup.h"
#include "ui/widgets/spin_edit.h"

using namespace tavu;
using tavu::test::FacesFor3d6;
using tavu::test::ScriptedDice;

// Lets the data columns and QFETCH carry ResultCategory values.
Q_DECLARE_METATYPE(tavu::ResultCategory)

namespace {

// Builds the verdict text followed by the total in brackets, for example " (15)".
QString Expected(int verdictText, int n) {
  return test::BuiltText(verdictText) + QStringLiteral(" (%1)").arg(n);
}

// Returns the colour the result label draws its text in.
QColor LabelColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

}  // namespace

class TestReactionForm : public QObject {
  Q_OBJECT

  std::unique_ptr<test::StartedApp> app_;
  TReactionForm* form_ = nullptr;

  // Works as in the defence test: showing rolls once and must use every scripted face.
  void Open(int roll) {
    ScriptedDice dice(*app_->session, FacesFor3d6(roll));
    app_->session->Tools().Click(Tool::Reaction);
    QVERIFY(form_->isVisible());
    QVERIFY(dice.AllDrawn());
  }

 private slots:
  void init() {
    app_ = std::make_unique<test::StartedApp>();
    form_ = qobject_cast<TReactionForm*>(app_->windows->Window(Tool::Reaction));
    QVERIFY(form_ != nullptr);
  }
  void cleanup() {
    form_ = nullptr;
    app_.reset();
  }

  void created_withItsTextsAndLimits() {
    QCOMPARE(form_->windowTitle(), app_->session->Caption(11413));
    QCOMPARE(form_->ReactionAdjLabel->text(), app_->session->Text(11406));
    QCOMPARE(form_->ReactionAdjSpinEdit->Value(), 0);
    QCOMPARE(form_->ReactionAdjSpinEdit->Minimum(), -20);
    QCOMPARE(form_->ReactionAdjSpinEdit->Maximum(), 20);
    QCOMPARE(form_->minimumSize(), QSize(320, 200));
    QVERIFY(form_->ReactionResultMemo->isReadOnly());
    // The result label is black before any roll.
    QCOMPARE(LabelColour(form_->ReactionResultLabel), QColor(Qt::black));
    for (QWidget* control :
         {static_cast<QWidget*>(form_->ReactionAdjSpinEdit), static_cast<QWidget*>(form_->ReactionButton)})
      QCOMPARE(control->cursor().shape(), Qt::PointingHandCursor);
  }

  // An adjustment of 0 with a roll of 10 totals 10, which falls in the Success category. Its
  // colour comes from the session's colour settings.
  void show_rollsOnceAndFocusesTheButton() {
    Open(10);
    QCOMPARE(form_->ReactionResultLabel->text(), Expected(11303, 10));
    QCOMPARE(form_->ReactionResultMemo->toPlainText(), app_->session->Text(11203));
    QCOMPARE(LabelColour(form_->ReactionResultLabel),
             ToQColor(ColourOf(app_->session->Colours(), ResultCategory::Success)));
    QCOMPARE(form_->focusWidget(), form_->ReactionButton);
  }

  void roll_data() {
    QTest::addColumn<QString>("adjustment");
    QTest::addColumn<int>("roll");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("verdictText");
    QTest::addColumn<int>("descriptionText");
    QTest::addColumn<ResultCategory>("category");
    using C = ResultCategory;
    // The total is always adjustment + roll: -20 + 18 = -2 and 20 + 3 = 23. With 0, a roll of 3
    // falls in critical failure and 16 in critical success.
    QTest::newRow("-20 and 18") << "-20" << 18 << -2 << 11306 << 11207 << C::CriticalFailure;
    QTest::newRow("+20 and 3") << "20" << 3 << 23 << 11307 << 11208 << C::CriticalSuccess;
    QTest::newRow("0 and 3") << "0" << 3 << 3 << 11300 << 11200 << C::CriticalFailure;
    QTest::newRow("0 and 16") << "0" << 16 << 16 << 11305 << 11205 << C::CriticalSuccess;
    // Picked values of ±21 pass unclamped: 21 + 18 = 39 and -21 + 3 = -18.
    QTest::newRow("picked 21 and 18") << "21" << 18 << 39 << 11307 << 11208 << C::CriticalSuccess;
    QTest::newRow("picked -21 and 3") << "-21" << 3 << -18 << 11306 << 11207 << C::CriticalFailure;
    // An unreadable adjustment reads 0, so a roll of 9 totals 9, a plain failure.
    QTest::newRow("not a number reads 0") << "x" << 9 << 9 << 11302 << 11202 << C::Failure;
  }
  // Opens with a roll of 3, then sets the adjustment as text. Focus never leaves the field, so no
  // clamping happens before the roll.
  void roll() {
    QFETCH(QString, adjustment);
    QFETCH(int, roll);
    QFETCH(int, n);
    QFETCH(int, verdictText);
    QFETCH(int, descriptionText);
    QFETCH(ResultCategory, category);
    Open(3);
    form_->ReactionAdjSpinEdit->SetText(adjustment);  // as the picker sets it
    ScriptedDice dice(*app_->session, FacesFor3d6(roll));
    form_->ReactionButton->click();
    QVERIFY(dice.AllDrawn());
    QCOMPARE(form_->ReactionResultLabel->text(), Expected(verdictText, n));
    QCOMPARE(form_->ReactionResultMemo->toPlainText(), app_->session->Text(descriptionText));
    QCOMPARE(LabelColour(form_->ReactionResultLabel), ToQColor(ColourOf(app_->session->Colours(), category)));
    QVERIFY(form_->isVisible());  // quick mode is off
  }

  // The success colour changes after a roll of 12, yet the label keeps its old colour. Rolling 12
  // again paints the label in the new value, so the colour is read when rolling.
  void colour_followsTheSettingsAtRollTime() {
    Open(12);
    app_->session->Colours().SuccessColor = 0x00A5FF;
    QVERIFY(LabelColour(form_->ReactionResultLabel) != ToQColor(0x00A5FF));
    ScriptedDice dice(*app_->session, FacesFor3d6(12));
    form_->ReactionButton->click();
    QCOMPARE(LabelColour(form_->ReactionResultLabel), ToQColor(0x00A5FF));
  }

  // The window must be active so the field can lose focus. Until it does, -21 holds as the value;
  // afterwards it clamps to the minimum of -20.
  void pickedValue_clampsBackWhenTheFieldLosesFocus() {
    Open(10);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    SpinEdit* field = form_->ReactionAdjSpinEdit;
    field->setFocus();
    field->SetText(QStringLiteral("-21"));
    QCOMPARE(field->Value(), -21);
    form_->ReactionButton->setFocus();
    QCOMPARE(field->Text(), QStringLiteral("-20"));
  }

  // For this field the picker shows columns 2 and 3. Choosing -21 and rolling 3 gives -21 + 3 =
  // -18.
  void picker_offersNegativesAndItsChoiceIsRolledUnchanged() {
    Open(10);
    auto* picker = app_->windows->Main()->findChild<ColumnPopup*>(QStringLiteral("EditPopupMenu"));
    QVERIFY(picker != nullptr);
    QTest::mousePress(form_->ReactionAdjSpinEdit, Qt::RightButton);
    QVERIFY(picker->isVisible());
    QVERIFY(picker->ColumnVisible(2) && picker->ColumnVisible(3));
    auto* entry = picker->findChild<QToolButton*>(QStringLiteral("mi_21"));
    QVERIFY(entry != nullptr);
    entry->click();
    QCOMPARE(form_->ReactionAdjSpinEdit->Text(), QStringLiteral("-21"));
    ScriptedDice dice(*app_->session, FacesFor3d6(3));
    form_->ReactionButton->click();
    QCOMPARE(form_->ReactionResultLabel->text(), Expected(11306, -18));
  }

  // Stepping the adjustment to 5 leaves the shown result alone. The next roll of 10 gives 5 + 10 =
  // 15.
  void changingTheAdjustment_showsNothingUntilTheNextRoll() {
    Open(10);
    const QString before = form_->ReactionResultLabel->text();
    form_->ReactionAdjSpinEdit->stepBy(5);
    QCOMPARE(form_->ReactionAdjSpinEdit->Value(), 5);
    QCOMPARE(form_->ReactionResultLabel->text(), before);
    ScriptedDice dice(*app_->session, FacesFor3d6(10));
    QTest::keyClick(form_, Qt::Key_Return);  // Enter presses the default button
    QVERIFY(dice.AllDrawn());
    QCOMPARE(form_->ReactionResultLabel->text(), Expected(11304, 15));
  }

  // As in the defence test, but pickedNegatives starts false, so true proves the argument was
  // passed.
  void rightPress_opensThePickerWithNegatives() {
    Open(10);
    QWidget* pickedWindow = nullptr;
    SpinEdit* pickedControl = nullptr;
    bool pickedNegatives = false;
    int calls = 0;
    app_->session->Commands().showNumberPicker = ([&](QWidget* window, SpinEdit* control, bool negatives) {
      pickedWindow = window;
      pickedControl = control;
      pickedNegatives = negatives;
      ++calls;
    });
    QTest::mouseClick(form_->ReactionAdjSpinEdit, Qt::LeftButton);
    QCOMPARE(calls, 0);
    QTest::mousePress(form_->ReactionAdjSpinEdit, Qt::RightButton);
    QCOMPARE(calls, 1);
    QCOMPARE(pickedWindow, form_);
    QCOMPARE(pickedControl, form_->ReactionAdjSpinEdit);
    QVERIFY(pickedNegatives);
  }

  // Quick mode starts after opening, so only the button's roll of 5 (total 5) reports. Unlike the
  // defence report, the description fills the quick window's memo.
  void quickMode_reportsAndHides() {
    Open(10);
    app_->session->Quick().SetOn(true);
    ScriptedDice dice(*app_->session, FacesFor3d6(5));
    form_->ReactionButton->click();
    QVERIFY(dice.AllDrawn());
    QVERIFY(!form_->isVisible());
    QVERIFY(!app_->session->Tools().Of(Tool::Reaction).button->isChecked());
    TQuickForm* quick = app_->windows->Quick();
    QVERIFY(quick->isVisible());
    QCOMPARE(quick->windowTitle(), CaptionOf(app_->session->Text(11438)));
    QCOMPARE(quick->findChild<QLabel*>(QStringLiteral("RollLabel"))->text(), QStringLiteral("5"));
    QCOMPARE(quick->findChild<QLabel*>(QStringLiteral("ResultLabel"))->text(), Expected(11301, 5));
    QCOMPARE(quick->findChild<QPlainTextEdit*>(QStringLiteral("ResultMemo"))->toPlainText(),
             app_->session->Text(11201));
  }

  // With quick mode on before opening, the roll made on show is not reported.
  void showInQuickMode_isNotReported() {
    app_->session->Quick().SetOn(true);
    Open(10);
    QVERIFY(form_->isVisible());
    QVERIFY(!app_->windows->Quick()->isVisible());
  }
};

QTEST_MAIN(TestReactionForm)
#include "test_reaction_form.moc"
