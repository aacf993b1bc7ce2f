// The defence window: its scale and fields, the roll on show and on the button, the
// stacked marks, the number picker and the quick-mode report.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/rules/skill_scale_rules.h"
#include "support/scripted_dice.h"
#include "support/test_environment.h"
#include "textlib/text_format.h"
#include "textlib/text_library.h"
#include "ui/combat/defence_form.h"
#include "ui/shell/main_form.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/session.h"
#include "ui/shell/texts.h"
#include "ui/widgets/column_popup.h"
#include "ui/widgets/spin_edit.h"
#include "ui/widgets/track_bar.h"

using namespace tavu;
using tavu::test::FacesFor3d6;
using tavu::test::ScriptedDice;

namespace {

QString Formatted(int text, int margin) {
  return QString::fromStdString(FormatText(test::BuiltTexts().Text(text), {std::int64_t{margin}}));
}

}  // namespace

class TestDefenceForm : public QObject {
  Q_OBJECT

  std::unique_ptr<test::StartedApp> app_;
  TDefenceForm* form_ = nullptr;

  // Scripts three dice to total roll, then opens the window through its tool. AllDrawn proves that
  // showing the window rolled once and used every scripted face. The script lives only for this
  // call, so each later roll needs its own.
  void Open(int roll) {
    ScriptedDice dice(*app_->session, FacesFor3d6(roll));
    app_->session->Tools().Click(Tool::Defence);
    QVERIFY(form_->isVisible());
    QVERIFY(dice.AllDrawn());
  }

  // Rolls again through the button with a fresh script. QVERIFY here leaves only this helper, but
  // a failure still fails the calling test.
  void Roll(int roll) {
    ScriptedDice dice(*app_->session, FacesFor3d6(roll));
    form_->DefenceButton->click();
    QVERIFY(dice.AllDrawn());
  }

  // Text, top and visibility of one mark.
  void CheckMark(const QLabel* mark, bool visible, int shown, int placedAt) {
    QCOMPARE(mark->isVisible(), visible);
    // A hidden mark is not checked further, so callers pass 0 for shown and placedAt.
    if (!visible) return;
    QCOMPARE(mark->text(), QStringLiteral("<%1").arg(shown));
    // The mark's top comes from DefenceMarkTop of the running sum, and it stands one pixel right
    // of the track bar.
    QCOMPARE(mark->y(), DefenceMarkTop(placedAt));
    QCOMPARE(mark->x(), form_->DefenceTrackBar->geometry().right() + 1);
  }

 private slots:
  // Each test starts a new app, so settings such as quick mode or odds never carry over. The
  // window already exists before it is shown.
  void init() {
    app_ = std::make_unique<test::StartedApp>();
    form_ = qobject_cast<TDefenceForm*>(app_->windows->Window(Tool::Defence));
    QVERIFY(form_ != nullptr);
  }
  void cleanup() {
    form_ = nullptr;
    app_.reset();
  }

  void created_withItsTextsDefaultsAndScale() {
    app_->session->Odds().SetOn(false);  // the design size, without the odds line
    QCOMPARE(form_->windowTitle(), app_->session->Caption(11412));
    QCOMPARE(form_->size(), QSize(269, 215));
    QCOMPARE(form_->DefencePosLabel->text(), app_->session->Text(11402));
    QCOMPARE(form_->ShieldPDLabel->text(), app_->session->Text(11403));
    QCOMPARE(form_->DBPLabel->text(), app_->session->Text(11404));
    QCOMPARE(form_->ArmorPDLabel->text(), app_->session->Text(11405));
    QCOMPARE(form_->RetreatCheckBox->text(), app_->session->Text(11417));
    QVERIFY(!form_->RetreatCheckBox->isChecked());
    QCOMPARE(form_->DefencePosComboBox->count(), 6);
    for (int row = 0; row < 6; ++row)
      QCOMPARE(form_->DefencePosComboBox->itemText(row), app_->session->Text(10500 + row));
    QCOMPARE(form_->DefencePosComboBox->currentIndex(), 0);
    QVERIFY(!form_->DefencePosComboBox->isEditable());
    for (SpinEdit* field : {form_->ShieldPDSpinEdit, form_->DBPSpinEdit, form_->ArmorPDSpinEdit}) {
      QCOMPARE(field->Minimum(), 0);
      QCOMPARE(field->Maximum(), 20);
      QVERIFY(field->font().bold());
      QCOMPARE(field->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(form_->DBPSpinEdit->Value(), 10);
    QCOMPARE(form_->ShieldPDSpinEdit->Text(), QStringLiteral("0"));
    QCOMPARE(form_->ArmorPDSpinEdit->Text(), QStringLiteral("0"));

    TrackBar* bar = form_->DefenceTrackBar;
    QCOMPARE(bar->minimum(), 3);
    QCOMPARE(bar->maximum(), 18);
    QVERIFY(!bar->ThumbVisible());
    QCOMPARE(bar->focusPolicy(), Qt::NoFocus);
    QVERIFY(!bar->HasSelection());
    // Numbers run from 18 at the top down to 3. The top is 12 + (18 - value) * 12, so 18 sits at
    // 12 and 3 at 192.
    for (int value = 18; value >= 3; --value) {
      auto* label = form_->findChild<QLabel*>(QStringLiteral("Defence%1Label").arg(value));
      QVERIFY(label != nullptr);
      QCOMPARE(label->text(), QString::number(value));
      QCOMPARE(label->y(), 12 + (18 - value) * 12);
      // Each number stands level with its position on the bar.
      const int row = bar->y() + bar->RowOf(21 - value);
      // RowOf takes 21 - value because the bar runs upside down, so 18 lines up with bar position
      // 3. One pixel of rounding is allowed.
      QVERIFY(qAbs(label->geometry().center().y() - row) <= 1);
    }
    for (QLabel* mark :
         {form_->ArmorPDMarkLabel, form_->DBPMarkLabel, form_->ShieldPDMarkLabel, form_->RetreatMarkLabel})
      QVERIFY(mark->isHidden());
  }

  // The defaults total 0 + 10 + 0 = 10, and the opening roll of 10 leaves margin 0. The band runs
  // from 21 - 10 = 11 to 18, and the armour mark stays hidden at 0.
  void show_rollsOncePlacesMarksAndBand() {
    Open(10);
    QCOMPARE(form_->DefenceResultLabel->text(),
             QStringLiteral("10\n") + Formatted(11102, 0) + app_->session->Text(11104));
    QCOMPARE(form_->DefenceTrackBar->SelectionStart(), 11);
    QCOMPARE(form_->DefenceTrackBar->SelectionEnd(), 18);
    CheckMark(form_->DBPMarkLabel, true, 10, 10);
    CheckMark(form_->ArmorPDMarkLabel, false, 0, 0);
    QCOMPARE(form_->focusWidget(), form_->DefenceButton);
  }

  // Inputs as the picker or the arrows leave them, a roll, and the result shown.
  void roll_data() {
    QTest::addColumn<QString>("armour");
    QTest::addColumn<QString>("dbp");
    QTest::addColumn<QString>("shield");
    QTest::addColumn<int>("postureRow");
    QTest::addColumn<bool>("retreat");
    QTest::addColumn<int>("roll");
    QTest::addColumn<QString>("verdict");
    // The total is 10 and a roll of 11 gives -1.
    QTest::newRow("defaults fail") << "0"
                                   << "10"
                                   << "0" << 0 << false << 11 << Formatted(11101, -1);
    // The total is 12 + 10 + 3 = 25 and a roll of 11 gives 14.
    QTest::newRow("armour 12 vs 11") << "12"
                                     << "10"
                                     << "3" << 0 << false << 11
                                     << Formatted(11102, 14) + test::BuiltText(11103);
    // The margin shown is 10 - 12 = -2, so the retreat's 3 is not counted in it. The verdict is
    // still a save, with its own added text.
    QTest::newRow("retreat saves 12")
        << "0"
        << "10"
        << "0" << 0 << true << 12 << Formatted(11102, -2) + test::BuiltText(11107);
    // Unlike -2 above, 10 - 14 = -4 fails even with retreat on.
    QTest::newRow("retreat fails 14") << "0"
                                      << "10"
                                      << "0" << 0 << true << 14 << Formatted(11101, -4);
    // Posture row 3 brings the DBP of 2 down to 0. The total is the shield's 5, and a roll of 5
    // gives 0.
    QTest::newRow("posture empties dbp")
        << "0"
        << "2"
        << "5" << 3 << false << 5 << Formatted(11102, 0) + test::BuiltText(11105);
    // Posture row 2 lowers the DBP of 12 to 10, and a roll of 10 gives 0.
    QTest::newRow("posture lowers dbp")
        << "0"
        << "12"
        << "0" << 2 << false << 10 << Formatted(11102, 0) + test::BuiltText(11104);
    // 21 is above the field's maximum of 20 but counts in full: 21 - 16 = 5.
    QTest::newRow("picked 21 used unchanged")
        << "0"
        << "21"
        << "0" << 0 << false << 16 << Formatted(11102, 5) + test::BuiltText(11104);
    // A total of 20 against 17 shows a text of its own with no margin in it.
    QTest::newRow("total 20 fails on 17") << "10"
                                          << "10"
                                          << "0" << 0 << false << 17 << test::BuiltText(11100);
    QTest::newRow("total 0 saves on 4") << "0"
                                        << "0"
                                        << "0" << 0 << false << 4 << test::BuiltText(11106);
    // Both unreadable fields read 0, so the total is 0 and a roll of 5 gives -5.
    QTest::newRow("not a number reads 0") << "x"
                                          << "x"
                                          << "0" << 0 << false << 5 << Formatted(11101, -5);
  }
  // Every row first opens with 10, then sets the fields as text. Because focus never leaves the
  // fields, values outside 0..20 reach the roll unclamped. The band starts at 21 - roll.
  void roll() {
    QFETCH(QString, armour);
    QFETCH(QString, dbp);
    QFETCH(QString, shield);
    QFETCH(int, postureRow);
    QFETCH(bool, retreat);
    QFETCH(int, roll);
    QFETCH(QString, verdict);
    Open(10);
    form_->ArmorPDSpinEdit->SetText(armour);
    form_->DBPSpinEdit->SetText(dbp);
    form_->ShieldPDSpinEdit->SetText(shield);
    form_->DefencePosComboBox->setCurrentIndex(postureRow);
    form_->RetreatCheckBox->setChecked(retreat);
    Roll(roll);
    QCOMPARE(form_->DefenceResultLabel->text(), QString::number(roll) + QStringLiteral("\n") + verdict);
    QCOMPARE(form_->DefenceTrackBar->SelectionStart(), 21 - roll);
    QCOMPARE(form_->DefenceTrackBar->SelectionEnd(), 18);
    QVERIFY(form_->isVisible());  // quick mode is off
  }

  // Marks stack from the bottom at running sums. Armour's 2 is expected at 3, the bar's lowest
  // value. DBP's 10 goes to 2 + 10 = 12, the shield's 3 to 15, and the retreat's fixed 3 to 18.
  void marks_stackAtRunningSums() {
    Open(10);
    form_->ArmorPDSpinEdit->SetValue(2);
    form_->ShieldPDSpinEdit->SetValue(3);
    form_->RetreatCheckBox->setChecked(true);
    CheckMark(form_->ArmorPDMarkLabel, true, 2, 3);
    CheckMark(form_->DBPMarkLabel, true, 10, 12);
    CheckMark(form_->ShieldPDMarkLabel, true, 3, 15);
    CheckMark(form_->RetreatMarkLabel, true, 3, 18);
  }

  // A DBP of 12 under row 2 shows as 10 at 10. A DBP of 2 under row 3 becomes 0 and its mark
  // hides, so the shield's 4 then stands alone at 4.
  void marks_followThePosture() {
    Open(10);
    form_->DBPSpinEdit->SetValue(12);
    form_->DefencePosComboBox->setCurrentIndex(2);
    CheckMark(form_->DBPMarkLabel, true, 10, 10);
    form_->DBPSpinEdit->SetValue(2);
    form_->DefencePosComboBox->setCurrentIndex(3);
    CheckMark(form_->DBPMarkLabel, false, 0, 0);
    form_->ShieldPDSpinEdit->SetValue(4);
    CheckMark(form_->ShieldPDMarkLabel, true, 4, 4);
  }

  // The steps take DBP from 10 to 12 and armour from 0 to 2. Row 5 shows DBP as 9, at 2 + 9 = 11,
  // and the retreat lands at 11 + 3 = 14. The band keeps the opening roll's 21 - 12 = 9.
  void changingAnInput_movesMarksWithoutRolling() {
    Open(12);
    const QString result = form_->DefenceResultLabel->text();
    const int top = form_->DBPMarkLabel->y();
    ScriptedDice noDice(*app_->session, {});  // any die drawn fails the test
    form_->DBPSpinEdit->stepBy(2);
    form_->ArmorPDSpinEdit->stepBy(2);
    form_->DefencePosComboBox->setCurrentIndex(5);
    form_->RetreatCheckBox->setChecked(true);
    QCOMPARE(noDice.Drawn(), std::size_t{0});
    QCOMPARE(form_->DefenceResultLabel->text(), result);
    QCOMPARE(form_->DefenceTrackBar->SelectionStart(), 21 - 12);
    CheckMark(form_->DBPMarkLabel, true, 9, 11);
    QVERIFY(form_->DBPMarkLabel->y() != top);
    CheckMark(form_->RetreatMarkLabel, true, 3, 14);
  }

  // Return in a spin field rolls just as the button does.
  void enter_rollsFromAField() {
    Open(10);
    ScriptedDice dice(*app_->session, FacesFor3d6(6));
    QTest::keyClick(form_->DBPSpinEdit, Qt::Key_Return);
    QVERIFY(dice.AllDrawn());
    QVERIFY(form_->DefenceResultLabel->text().startsWith(QStringLiteral("6\n")));
  }

  // The window must be active so that moving focus away makes the field lose it. Until then 21 is
  // shown and placed as it is; after that it clamps to the maximum of 20 and the mark follows.
  void pickedValue_clampsBackWhenTheFieldLosesFocus() {
    Open(10);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    SpinEdit* field = form_->ArmorPDSpinEdit;
    field->setFocus();
    field->SetText(QStringLiteral("21"));
    CheckMark(form_->ArmorPDMarkLabel, true, 21, 21);
    form_->DefenceButton->setFocus();
    QCOMPARE(field->Text(), QStringLiteral("20"));
    CheckMark(form_->ArmorPDMarkLabel, true, 20, 20);
  }

  // The picker belongs to the main window. For this field its columns 2 and 3 stay hidden.
  // Choosing 21 is kept as it is while focus stays, so a roll of 16 gives 21 - 16 = 5.
  void picker_withoutNegativesAndItsChoiceIsUsedUnchanged() {
    Open(10);
    auto* picker = app_->windows->Main()->findChild<ColumnPopup*>(QStringLiteral("EditPopupMenu"));
    QVERIFY(picker != nullptr);
    QTest::mousePress(form_->DBPSpinEdit, Qt::RightButton);
    QVERIFY(picker->isVisible());
    QVERIFY(!picker->ColumnVisible(2) && !picker->ColumnVisible(3));
    picker->findChild<QToolButton*>(QStringLiteral("mi21"))->click();
    QCOMPARE(form_->DBPSpinEdit->Text(), QStringLiteral("21"));
    CheckMark(form_->DBPMarkLabel, true, 21, 21);
    Roll(16);
    QCOMPARE(form_->DefenceResultLabel->text(),
             QStringLiteral("16\n") + Formatted(11102, 5) + app_->session->Text(11104));
  }

  void rightPress_opensThePickerWithoutNegatives_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("shield") << "ShieldPDSpinEdit";
    QTest::newRow("dbp") << "DBPSpinEdit";
    QTest::newRow("armour") << "ArmorPDSpinEdit";
  }
  // The session's picker command is swapped for a recorder. A left click must not call it; a right
  // press must call it exactly once, with this window, this field and negatives off.
  // pickedNegatives starts true, so false proves the argument was passed.
  void rightPress_opensThePickerWithoutNegatives() {
    QFETCH(QString, field);
    Open(10);
    auto* control = form_->findChild<SpinEdit*>(field);
    QVERIFY(control != nullptr);
    QWidget* pickedWindow = nullptr;
    SpinEdit* pickedControl = nullptr;
    bool pickedNegatives = true;
    int calls = 0;
    app_->session->Commands().showNumberPicker = ([&](QWidget* window, SpinEdit* spin, bool negatives) {
      pickedWindow = window;
      pickedControl = spin;
      pickedNegatives = negatives;
      ++calls;
    });
    QTest::mouseClick(control, Qt::LeftButton);
    QCOMPARE(calls, 0);
    QTest::mousePress(control, Qt::RightButton);
    QCOMPARE(calls, 1);
    QCOMPARE(pickedWindow, form_);
    QCOMPARE(pickedControl, control);
    QVERIFY(!pickedNegatives);
  }

  // Quick mode is switched on after opening, so only the button's roll reports: 10 - 8 = 2. The
  // form hides and its tool button unchecks.
  void quickMode_reportsAndHides() {
    Open(10);
    app_->session->Quick().SetOn(true);
    Roll(8);
    QVERIFY(!form_->isVisible());
    QVERIFY(!app_->session->Tools().Of(Tool::Defence).button->isChecked());
    TQuickForm* quick = app_->windows->Quick();
    QVERIFY(quick->isVisible());
    QCOMPARE(quick->windowTitle(), CaptionOf(app_->session->Text(11436)));
    QCOMPARE(quick->findChild<QLabel*>(QStringLiteral("RollLabel"))->text(), QStringLiteral("8"));
    QCOMPARE(quick->findChild<QLabel*>(QStringLiteral("ResultLabel"))->text(),
             QStringLiteral("8\n") + Formatted(11102, 2) + app_->session->Text(11104));
    QVERIFY(quick->findChild<QPlainTextEdit*>(QStringLiteral("ResultMemo"))->isHidden());  // no log
  }

  // Quick mode is on before opening, yet the roll made on show is not reported: the form stays up
  // and the quick window stays hidden.
  void showInQuickMode_isNotReported() {
    app_->session->Quick().SetOn(true);
    Open(10);
    QVERIFY(form_->isVisible());
    QVERIFY(!app_->windows->Quick()->isVisible());
  }
};

QTEST_MAIN(TestDefenceForm)
#include "test_defence_form.moc"
