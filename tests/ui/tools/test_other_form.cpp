// The other-dice window: the shared list with its own selection, colours by total,
// the malformed-line message, click / double click / Enter / button, the edit button,
// an empty list, and the quick-mode report.
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringListModel>
#include <QTimer>

#include "support/scripted_dice.h"
#include "support/tool_window_checks.h"
#include "textlib/text_format.h"
#include "textlib/text_library.h"
#include "ui/shell/session.h"

using namespace tavu;
using namespace tavu::test;

// Drives the other-dice window: the list shows the session's shared dice lines, and each way of
// rolling the selected line (click, Return, the button, a double click) is checked against
// scripted faces and the total label. The list is filled through the session before the window is
// opened, because opening rolls the selected line, which needs its own faces. Each ScriptedDice is
// scoped to one action, so its Drawn count or AllDrawn shows how many rolls that action made.
// Quick-mode tests check that a click reports the roll and hides the window, while the roll made
// on opening reports nothing.
class TestOtherForm : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<StartedApp> app_;
  QWidget* window_ = nullptr;

  template <typename T>
  T* Child(const char* name) const {
    return test::Control<T>(window_, name);
  }
  QLabel* Total() const { return Child<QLabel>("RollResultLabel"); }
  QListView* List() const { return Child<QListView>("DiceListBox"); }
  int SelectedRow() const {
    const QModelIndexList rows = List()->selectionModel()->selectedIndexes();
    // Returns -1 when nothing is selected; otherwise the row of the first selected index.
    return rows.isEmpty() ? -1 : rows.first().row();
  }
  QPoint RowCentre(int row) const {
    // Gives the row's centre in viewport coordinates, which is where the simulated mouse events
    // are aimed.
    return List()->visualRect(app_->session->DiceLines().Model()->index(row, 0)).center();
  }
  // Fills the list, then opens the window with the faces its opening roll needs.
  void Open(const QString& lines, std::initializer_list<std::int32_t> openingFaces) {
    app_->session->DiceLines().Fill(lines);
    // An empty list takes no opening faces, so the empty-list test passes an empty list of faces
    // here.
    ScriptedDice dice(*app_->session, openingFaces);
    OpenTool(*app_->session, Tool::Other);
    QVERIFY(dice.AllDrawn());
  }

 private slots:
  void init() {
    app_ = std::make_unique<StartedApp>();
    window_ = app_->windows->Window(Tool::Other);
  }
  void cleanup() { app_.reset(); }

  void layout_fixedWidthResizableHeight() {
    QCOMPARE(window_->windowTitle(), app_->session->Caption(11410));
    QCOMPARE(window_->minimumWidth(), 200);
    QCOMPARE(window_->maximumWidth(), 200);
    QCOMPARE(window_->minimumHeight(), 200);
    // The height is left free, so only a lower bound is checked.
    QVERIFY(window_->maximumHeight() > 1000);
    QCOMPARE(Total()->height(), 75);
    QCOMPARE(Child<QWidget>("OtherPanel")->height(), 40);
    QVERIFY(Child<QPushButton>("EditButton")->isFlat());
    QCOMPARE(Child<QPushButton>("EditButton")->width(), Child<QPushButton>("EditButton")->height());
    QVERIFY(Child<QPushButton>("OtherButton")->width() > Child<QPushButton>("EditButton")->width());
    // The window has no list of its own: it shows the session's model, so refilling the session
    // changes this view.
    QCOMPARE(List()->model(), app_->session->DiceLines().Model());
  }

  void totals_areColouredByValue_data() {
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("category");
    for (int face = 1; face <= 6; ++face)
      QTest::addRow("total %d", face - 5)
          << face << static_cast<int>(face == 6 ? ResultCategory::Normal : ResultCategory::CriticalFailure);
  }
  void totals_areColouredByValue() {
    QFETCH(int, face);
    QFETCH(int, category);
    Open(QStringLiteral("1d-5"), {face});
    QCOMPARE(Total()->text(), QString::number(face - 5));
    QCOMPARE(TextColour(Total()), CategoryColour(*app_->session, static_cast<ResultCategory>(category)));
  }

  void malformedLine_showsTheMessageThenZeroInTheCriticalFailureColour() {
    // The opening roll uses the first line, "3d", with three 2s; row 1, "3q", is then selected so
    // the button reaches the bad line.
    Open(QStringLiteral("3d\n3q"), {2, 2, 2});
    List()->setCurrentIndex(app_->session->DiceLines().Model()->index(1, 0));
    bool answered = false;
    QString message;
    // A zero-delay timer fires inside the message box's own modal event loop; it records the text
    // and accepts the box so that click() can return.
    QTimer::singleShot(0, this, [&answered, &message] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        answered = true;
        message = box->text();
        box->accept();
      }
    });
    // No faces are scripted, because the malformed line must not draw any dice.
    ScriptedDice none(*app_->session, {});
    Child<QPushButton>("OtherButton")->click();
    QVERIFY(answered);
    // The message is text 10300 with the bad line filled in.
    QCOMPARE(message,
             QString::fromStdString(FormatText(app_->session->Texts().Text(10300), {std::string("3q")})));
    // After the message the total shows 0 in the critical-failure colour.
    QCOMPARE(Total()->text(), QStringLiteral("0"));
    QCOMPARE(TextColour(Total()), CategoryColour(*app_->session, ResultCategory::CriticalFailure));
  }

  void malformedLineOfAMillionCharacters_showsItsFirst200InABoxThatFits() {
    // A line of exactly one million characters: "2" followed by 999,999 'x'.
    const QString line = QStringLiteral("2") + QString(999999, QLatin1Char('x'));
    Open(QStringLiteral("3d\n") + line, {2, 2, 2});
    List()->setCurrentIndex(app_->session->DiceLines().Model()->index(1, 0));
    QString message;
    QSize box;
    QTimer::singleShot(0, this, [&message, &box] {
      if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        message = shown->text();
        box = shown->size();
        shown->accept();
      }
    });
    Child<QPushButton>("OtherButton")->click();
    // The message carries only the first 200 characters followed by an ellipsis.
    const std::string start = line.left(200).toStdString() + "…";
    QCOMPARE(message, QString::fromStdString(FormatText(app_->session->Texts().Text(10300), {start})));
    const QSize screen = window_->screen()->availableGeometry().size();
    // On failure the box's actual size is printed.
    QVERIFY2(box.width() <= screen.width() && box.height() <= screen.height(),
             qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));
  }

  void refilling_selectsTheFirstLineInEveryView() {
    Open(QStringLiteral("1d\n2d\n3d"), {4});
    List()->setCurrentIndex(app_->session->DiceLines().Model()->index(2, 0));
    QCOMPARE(SelectedRow(), 2);
    // Refilling moves the selection back to row 0, whatever row was selected before.
    app_->session->DiceLines().Fill(QStringLiteral("2d+1\n1d"));
    QCOMPARE(SelectedRow(), 0);
  }

  void clickOnALine_selectsAndRollsIt() {
    Open(QStringLiteral("1d\n2d+1"), {4});
    // Faces 3 and 5 for "2d+1" give 3 + 5 + 1 = 9.
    ScriptedDice dice(*app_->session, {3, 5});
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, RowCentre(1));
    QVERIFY(dice.AllDrawn());
    QCOMPARE(SelectedRow(), 1);
    QCOMPARE(Total()->text(), QStringLiteral("9"));
  }

  void enterButtonAndDoubleClick_allRollTheSelectedLine() {
    Open(QStringLiteral("1d+10"), {1});
    {
      ScriptedDice dice(*app_->session, {2});
      // Return rolls "1d+10" with a 2, so 12.
      QTest::keyClick(List(), Qt::Key_Return);
      QVERIFY(dice.AllDrawn());
      QCOMPARE(Total()->text(), QStringLiteral("12"));
    }
    {
      ScriptedDice dice(*app_->session, {3});
      // The button rolls a 3, so 13.
      Child<QPushButton>("OtherButton")->click();
      QVERIFY(dice.AllDrawn());
      QCOMPARE(Total()->text(), QStringLiteral("13"));
    }
    {
      // A double click as the system delivers it: press, release, double-click press,
      // release. Its first click rolls, the double click rolls once more, and the
      // release that ends it adds nothing; the next single click rolls again.
      ScriptedDice dice(*app_->session, {4, 5, 6});
      QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, RowCentre(0));
      QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, RowCentre(0));
      QTest::mouseRelease(List()->viewport(), Qt::LeftButton, {}, RowCentre(0));
      // Only two of the three faces are used here: the click rolls 4 (14), the double click rolls
      // 5 (15), and the final release rolls nothing.
      QCOMPARE(dice.Drawn(), std::size_t{2});
      QCOMPARE(Total()->text(), QStringLiteral("15"));
      QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, RowCentre(0));
      // The third face, 6, goes to this click, so 16.
      QCOMPARE(Total()->text(), QStringLiteral("16"));
    }
  }

  void quickMode_aSingleClickReportsAndHides() {
    Open(QStringLiteral("1d\n2d"), {6});
    app_->session->Quick().SetOn(true);
    {
      ScriptedDice dice(*app_->session, {1, 2});
      // Row 1 is "2d": faces 1 and 2 make the reported roll "3".
      QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, RowCentre(1));
    }
    QVERIFY(!window_->isVisible());
    QVERIFY(!app_->session->Tools().Of(Tool::Other).button->isChecked());
    QVERIFY(app_->session->Quick().Window()->isVisible());
    QCOMPARE(app_->session->Quick().Window()->windowTitle(), CaptionOf(app_->session->Text(11434)));
    const QuickWindowText shown = QuickWindowShows(*app_->session);
    QCOMPARE(shown.roll, QStringLiteral("3"));
    // Unlike the contest window, this tool reports only the roll, with an empty result and an
    // empty log.
    QCOMPARE(shown.result, QString());
    QCOMPARE(shown.log, QString());
  }

  void showing_rollsWithoutReporting() {
    app_->session->Quick().SetOn(true);
    // Quick mode is on before opening; the opening roll of "2d" with 3 and 3 shows 6 but is not
    // reported, and the window stays up.
    Open(QStringLiteral("2d"), {3, 3});
    QCOMPARE(Total()->text(), QStringLiteral("6"));
    QVERIFY(window_->isVisible());
    QVERIFY(!app_->session->Quick().Window()->isVisible());
  }

  void emptyList_rollsNothingAndReportsNothing() {
    app_->session->Quick().SetOn(true);
    // Created before Open and kept until the end, so any roll made by opening or by the three
    // actions below would show in its Drawn count.
    ScriptedDice none(*app_->session, {});
    Open(QString(), {});
    QCOMPARE(Total()->text(), QString());
    Child<QPushButton>("OtherButton")->click();
    QTest::keyClick(List(), Qt::Key_Return);
    // Aimed at a fixed point, since an empty list has no row to aim at.
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(Total()->text(), QString());
    QVERIFY(window_->isVisible());
    QVERIFY(!app_->session->Quick().Window()->isVisible());
    QCOMPARE(none.Drawn(), std::size_t{0});
  }

  void editButton_runsTheMenuEntry() {
    int clicks = 0;
    // Replaces the session's menu command with a counter; one click of the button must call it
    // exactly once.
    app_->session->Commands().clickEditDiceMenu = [&clicks] { ++clicks; };
    Child<QPushButton>("EditButton")->click();
    QCOMPARE(clicks, 1);
  }
};

QTEST_MAIN(TestOtherForm)
#include "test_other_form.moc"
