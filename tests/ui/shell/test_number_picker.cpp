// The number picker: its columns, placement and choices, opened from real spin edits.
#include <QTest>
#include <QToolButton>

#include "support/test_environment.h"
#include "ui/shell/main_form.h"
#include "ui/widgets/column_popup.h"
#include "ui/widgets/spin_edit.h"

using namespace tavu;

class TestNumberPicker : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    app_ = std::make_unique<test::StartedApp>();
    main_ = app_->windows->Main();
    main_->show();
    // One picker belongs to the main form, found by its object name. The tools' spin edits below
    // open this same popup.
    picker_ = main_->findChild<ColumnPopup*>(QStringLiteral("EditPopupMenu"));
    QVERIFY(picker_);
  }
  void cleanup() { app_.reset(); }

  void entriesHaveTheirNamesAndNumbers() {
    QCOMPARE(picker_->ColumnCount(), 4);
    // The columns run from 0 up, from 11 up, from 0 down and from -11 down. A column named with
    // "mi_" counts down, and its names use the absolute value.
    const QList<QPair<int, QString>> firsts{{0, "mi0"}, {11, "mi11"}, {0, "mi_0"}, {-11, "mi_11"}};
    for (int column = 0; column < 4; ++column) {
      const QList<QToolButton*> entries = picker_->Entries(column);
      QCOMPARE(entries.size(), 11);
      QCOMPARE(entries.first()->objectName(), firsts[column].second);
      // Column 3, row 10: -11 + (-1 × 10) = -21, named "mi_21", as checked below.
      const int step = column < 2 ? 1 : -1;
      for (int row = 0; row < 11; ++row) {
        QCOMPARE(entries[row]->text(), QString::number(firsts[column].first + step * row));
      }
    }
    QCOMPARE(picker_->Entries(3).last()->objectName(), QStringLiteral("mi_21"));
    QCOMPARE(picker_->Entries(3).last()->text(), QStringLiteral("-21"));
  }

  void negativeTargetsGetFourColumns() {
    QWidget* reaction = OpenTool(Tool::Reaction);
    auto* adjust = reaction->findChild<SpinEdit*>(QStringLiteral("ReactionAdjSpinEdit"));
    QVERIFY(adjust);
    // Reaction's adjustment takes negative numbers, so a right press shows all four columns. The
    // picker then appears one pixel right of and below the edit's bottom-left corner.
    QTest::mousePress(adjust, Qt::RightButton);
    QTRY_VERIFY(picker_->isVisible());
    for (int column = 0; column < 4; ++column) QVERIFY(picker_->ColumnVisible(column));
    QCOMPARE(picker_->pos(), adjust->mapToGlobal(QPoint(0, adjust->height())) + QPoint(1, 1));
    // Choosing an entry closes the picker and sets both the edit's text and its value.
    main_->findChild<QToolButton*>(QStringLiteral("mi_7"))->click();
    QVERIFY(!picker_->isVisible());
    QCOMPARE(adjust->Text(), QStringLiteral("-7"));
    QCOMPARE(adjust->Value(), -7);
  }

  void otherTargetsGetTwoColumnsAndKeepAValueOutOfRange() {
    QWidget* damage = OpenTool(Tool::Damage);
    auto* ht = damage->findChild<SpinEdit*>(QStringLiteral("HTSpinEdit"));
    QVERIFY(ht);
    // A left click must not open the picker; only the right press does.
    QTest::mousePress(ht, Qt::LeftButton);
    QTest::mouseRelease(ht, Qt::LeftButton);
    QVERIFY(!picker_->isVisible());
    QTest::mousePress(ht, Qt::RightButton);
    QTRY_VERIFY(picker_->isVisible());
    QVERIFY(picker_->ColumnVisible(0) && picker_->ColumnVisible(1));
    QVERIFY(!picker_->ColumnVisible(2) && !picker_->ColumnVisible(3));
    // The range is narrowed after the picker opened, yet choosing 21 still writes "21": the choice
    // is not held to the range.
    ht->SetRange(0, 20);
    main_->findChild<QToolButton*>(QStringLiteral("mi21"))->click();
    QCOMPARE(ht->Text(), QStringLiteral("21"));
  }

  void closingWithoutAChoiceChangesNothing() {
    QWidget* reaction = OpenTool(Tool::Reaction);
    auto* adjust = reaction->findChild<SpinEdit*>(QStringLiteral("ReactionAdjSpinEdit"));
    const QString before = adjust->Text();
    main_->ShowNumberPicker(reaction, adjust, true);
    QTRY_VERIFY(picker_->isVisible());
    QTest::keyClick(picker_, Qt::Key_Escape);
    QVERIFY(!picker_->isVisible());
    QCOMPARE(adjust->Text(), before);
    // Escape changes nothing, and the edit stays the picker's target.
    QCOMPARE(main_->PickerTarget(), adjust);
  }

 private:
  QWidget* OpenTool(Tool tool) {
    app_->session->Tools().Of(tool).button->click();
    QWidget* window = app_->session->Tools().Of(tool).window;
    // A fixed place, so the picker's position relative to the edit is the same in every run.
    window->move(100, 100);
    return window;
  }

  std::unique_ptr<test::StartedApp> app_;
  TMainForm* main_ = nullptr;
  ColumnPopup* picker_ = nullptr;
};

QTEST_MAIN(TestNumberPicker)
#include "test_number_picker.moc"
