// Quick mode and the quick result window: the report cycle, heights and caption.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "support/scripted_dice.h"
#include "support/test_environment.h"
#include "ui/shell/main_form.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/session.h"
#include "ui/shell/texts.h"
#include "ui/widgets/colour_qt.h"

using namespace tavu;

class TestQuickForm : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    app_ = std::make_unique<test::StartedApp>();
    main_ = app_->windows->Main();
    quick_ = app_->windows->Quick();
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
    // Triggering this action switches quick mode on and off in the tests below.
    quickModeItem_ = main_->findChild<QAction*>(QStringLiteral("QuickModeMenuItem"));
  }
  void cleanup() { app_.reset(); }

  void checkResultGoesToTheStrip() {
    quickModeItem_->trigger();
    QVERIFY(app_->session->Quick().On());
    QVERIFY(!quick_->isVisible());  // turning quick mode on opens nothing
    // The colour is set before the roll, so the label's colour shows it is read when the result is
    // shown.
    app_->session->Colours().NormalColor = 0x123456;
    QWidget* check = app_->session->Tools().Of(Tool::Check).window;
    app_->session->Tools().Of(Tool::Check).button->click();
    {
      // Scoped so the scripted dice apply only to this roll; 1 + 2 + 3 gives the roll of 6 checked
      // below.
      test::ScriptedDice dice(*app_->session, {1, 2, 3});
      check->findChild<QPushButton*>(QStringLiteral("CheckButton"))->click();
    }
    // In quick mode the tool closes after rolling and its button is released; the result goes to
    // the quick window instead.
    QVERIFY(!check->isVisible());
    QVERIFY(!app_->session->Tools().Of(Tool::Check).button->isChecked());
    QVERIFY(quick_->isVisible());
    QCOMPARE(quick_->windowTitle(), app_->session->Caption(11432));
    auto* roll = quick_->findChild<QLabel*>(QStringLiteral("RollLabel"));
    QCOMPARE(roll->text(), QStringLiteral("6"));
    QCOMPARE(roll->palette().color(QPalette::WindowText), ToQColor(0x123456));
    QVERIFY(quick_->findChild<QLabel*>(QStringLiteral("ResultLabel"))->isVisible());
    QVERIFY(!quick_->findChild<QPlainTextEdit*>(QStringLiteral("ResultMemo"))->isVisible());
    // The strip's height is fixed, because maximum and minimum are equal. The taller height of 329
    // is kept for later results that show the memo.
    QCOMPARE(quick_->height(), TQuickForm::kPanelHeight);
    QCOMPARE(quick_->maximumHeight(), quick_->minimumHeight());
    QCOMPARE(quick_->width(), TQuickForm::kWidth);
    QCOMPARE(quick_->RememberedHeight(), 329);
  }

  void quickModeOffKeepsTheToolOpen() {
    QWidget* check = app_->session->Tools().Of(Tool::Check).window;
    app_->session->Tools().Of(Tool::Check).button->click();
    // Without quick mode the roll leaves the tool open and the quick window hidden.
    check->findChild<QPushButton*>(QStringLiteral("CheckButton"))->click();
    QVERIFY(check->isVisible());
    QVERIFY(!quick_->isVisible());
  }

  void heightsFollowTheLogText() {
    // A result with log text shows the memo and opens at the remembered 329.
    quick_->ShowResult(app_->session->Text(11437), QStringLiteral("9"), QStringLiteral("9 - 2 = 7"),
                       QStringLiteral("note"));
    QCOMPARE(quick_->height(), 329);
    auto* memo = quick_->findChild<QPlainTextEdit*>(QStringLiteral("ResultMemo"));
    QVERIFY(memo->isVisible());
    QCOMPARE(memo->toPlainText(), QStringLiteral("note"));
    quick_->resize(quick_->width(), 400);  // the user enlarges it
    // After the user's resize to 400, a result without log text shrinks to the strip but remembers
    // 400.
    quick_->ShowResult(app_->session->Text(11432), QStringLiteral("10"), QStringLiteral("ok"), QString());
    QCOMPARE(quick_->height(), TQuickForm::kPanelHeight);
    QCOMPARE(quick_->RememberedHeight(), 400);
    // At strip height already: the remembered height stays.
    quick_->ShowResult(app_->session->Text(11431), QStringLiteral("4"), QString(), QString());
    QCOMPARE(quick_->RememberedHeight(), 400);
    // An empty third text hides the result label.
    QVERIFY(!quick_->findChild<QLabel*>(QStringLiteral("ResultLabel"))->isVisible());
    // A result with log text goes back to the remembered 400 and has no height limit, so the
    // window can be resized again.
    quick_->ShowResult(app_->session->Text(11438), QStringLiteral("12"), QStringLiteral("good"),
                       QStringLiteral("log"));
    QCOMPARE(quick_->height(), 400);
    QCOMPARE(quick_->maximumHeight(), QWIDGETSIZE_MAX);
  }

  void emptyTextsAreShownAsEmpty() {
    // All four texts are empty; the window still opens, and its title is just the " - Tavu"
    // suffix.
    quick_->ShowResult(QString(), QString(), QString(), QString());
    QVERIFY(quick_->isVisible());
    QCOMPARE(quick_->windowTitle(), QStringLiteral(" - Tavu"));
    QCOMPARE(quick_->findChild<QLabel*>(QStringLiteral("RollLabel"))->text(), QString());
  }

  void closingPaths() {
    // Three ways to close: opening a tool, turning quick mode off, and the close box.
    quickModeItem_->trigger();
    app_->session->Quick().ShowResult(app_->session->Text(11431), QStringLiteral("5"), QString(), QString());
    QVERIFY(quick_->isVisible());
    app_->session->Tools().Of(Tool::Roll).button->click();  // opening a tool closes it
    QVERIFY(!quick_->isVisible());
    app_->session->Quick().ShowResult(app_->session->Text(11431), QStringLiteral("5"), QString(), QString());
    quickModeItem_->trigger();  // quick mode off closes it
    QVERIFY(!app_->session->Quick().On());
    QVERIFY(!quick_->isVisible());
    app_->session->Quick().ShowResult(app_->session->Text(11431), QStringLiteral("5"), QString(), QString());
    quick_->close();  // its close box only hides it
    QVERIFY(!quick_->isVisible());
    // After hiding, the roll label keeps the last result.
    QCOMPARE(quick_->findChild<QLabel*>(QStringLiteral("RollLabel"))->text(), QStringLiteral("5"));
  }

 private:
  std::unique_ptr<test::StartedApp> app_;
  TMainForm* main_ = nullptr;
  TQuickForm* quick_ = nullptr;
  QAction* quickModeItem_ = nullptr;
};

QTEST_MAIN(TestQuickForm)
#include "test_quick_form.moc"
