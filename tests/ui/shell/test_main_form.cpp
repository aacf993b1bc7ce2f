// The main toolbar window driven headless: buttons, shortcuts, menu, display modes,
// cascade and hide all.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "core/text_ids.h"
#include "support/modal_answer.h"
#include "support/test_environment.h"
#include "ui/accessory/edit_form.h"
#include "ui/rolllog/log_form.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/shell/caption_strip.h"
#include "ui/shell/main_form.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/session.h"
#include "ui/shell/texts.h"

using namespace tavu;

class TestMainForm : public QObject {
  Q_OBJECT

  QToolButton* ButtonOf(Tool tool) const {
    // qobject_cast gives null if the stored button is not a QToolButton.
    return qobject_cast<QToolButton*>(app_->session->Tools().Of(tool).button);
  }
  QWidget* WindowOf(Tool tool) const { return app_->session->Tools().Window(tool); }

  // Every toolbar button is down exactly when its window is visible.
  bool ButtonsMatchWindows() const {
    // Checks every entry of kTools on each call, so a window opened or closed by the wrong button
    // shows up at once.
    for (const ToolInfo& info : kTools) {
      if (ButtonOf(info.tool)->isChecked() != WindowOf(info.tool)->isVisible()) return false;
    }
    return true;
  }

 private slots:
  // Each test function starts a fresh app; waiting for exposure lets the key and mouse events
  // below reach a mapped window.
  void init() {
    app_ = std::make_unique<test::StartedApp>();
    main_ = app_->windows->Main();
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
  }
  void cleanup() { app_.reset(); }

  void buttonsToggleWindowsAndKeepTheirState() {
    // Earlier windows stay open while later buttons are clicked, so one tool's button must not
    // release another's. A second click on Check then closes it again.
    for (const ToolInfo& info : kTools) {
      ButtonOf(info.tool)->click();
      QVERIFY(WindowOf(info.tool)->isVisible());
      QVERIFY(ButtonsMatchWindows());
    }
    ButtonOf(Tool::Check)->click();
    QVERIFY(!WindowOf(Tool::Check)->isVisible());
    QVERIFY(ButtonsMatchWindows());
  }

  void closeBoxReleasesTheButton() {
    ButtonOf(Tool::Damage)->click();
    // close() may return either result; what matters is checked below: the window ends hidden and
    // its button is released.
    QVERIFY(WindowOf(Tool::Damage)->close() == false || !WindowOf(Tool::Damage)->isVisible());
    QVERIFY(!WindowOf(Tool::Damage)->isVisible());
    QVERIFY(!ButtonOf(Tool::Damage)->isChecked());
  }

  void rightPressRaisesOnlyVisibleWindows() {
    // A right press and release on the button of a closed tool must not open it. Once the tool is
    // open, the same right click leaves it visible.
    QTest::mousePress(ButtonOf(Tool::Roll), Qt::RightButton);
    QTest::mouseRelease(ButtonOf(Tool::Roll), Qt::RightButton);
    QVERIFY(!WindowOf(Tool::Roll)->isVisible());
    ButtonOf(Tool::Roll)->click();
    QTest::mousePress(ButtonOf(Tool::Roll), Qt::RightButton);
    QTest::mouseRelease(ButtonOf(Tool::Roll), Qt::RightButton);
    QVERIFY(WindowOf(Tool::Roll)->isVisible());
    QVERIFY(ButtonsMatchWindows());
  }

  void digitKeysToggleTools_data() {
    // Every row runs the same loop, so a digit acts alike with no modifier, Ctrl, Alt or Shift
    // held.
    QTest::addColumn<int>("modifiers");
    QTest::newRow("plain") << int(Qt::NoModifier);
    QTest::newRow("ctrl") << int(Qt::ControlModifier);
    QTest::newRow("alt") << int(Qt::AltModifier);
    QTest::newRow("shift") << int(Qt::ShiftModifier);
  }
  void digitKeysToggleTools() {
    QFETCH(int, modifiers);
    for (const ToolInfo& info : kTools) {
      // info.key is a digit character, and Qt::Key_0 to Key_9 are consecutive, so '7' gives Key_0
      // + 7 = Key_7.
      const auto key = static_cast<Qt::Key>(Qt::Key_0 + (info.key - '0'));
      QTest::keyClick(main_, key, Qt::KeyboardModifiers(modifiers));
      QVERIFY2(WindowOf(info.tool)->isVisible(), info.formName);
      QVERIFY(ButtonsMatchWindows());
      // The same key a second time closes the window: digits toggle their tool.
      QTest::keyClick(main_, key, Qt::KeyboardModifiers(modifiers));
      QVERIFY(!WindowOf(info.tool)->isVisible());
    }
  }

  void digitInTextFieldTogglesAndIsNotTyped() {
    QWidget* check = WindowOf(Tool::Check);
    ButtonOf(Tool::Check)->click();
    auto* field = new QLineEdit(check);
    field->show();
    field->setFocus();
    // A plain 7 on the main keys opens Damage and is not inserted, so the field stays empty.
    QTest::keyClick(field, Qt::Key_7);
    QVERIFY(WindowOf(Tool::Damage)->isVisible());
    QCOMPARE(field->text(), QString());
    // A keypad 7 is typed into the field and leaves Damage open. The plain 9 that follows lands
    // after it, giving "79".
    QTest::keyClick(field, Qt::Key_7, Qt::KeypadModifier);
    QVERIFY(WindowOf(Tool::Damage)->isVisible());
    QCOMPARE(field->text(), QStringLiteral("7"));
    QTest::keyClick(field, Qt::Key_9);
    QCOMPARE(field->text(), QStringLiteral("79"));
    delete field;
  }

  void letterKeysRunCommands() {
    // Q turns quick mode on and Ctrl+Q turns it off. V switches to vertical mode, and S hides the
    // captions.
    QTest::keyClick(main_, Qt::Key_Q);
    QVERIFY(app_->session->Quick().On());
    QTest::keyClick(main_, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!app_->session->Quick().On());
    QTest::keyClick(main_, Qt::Key_V);
    QVERIFY(main_->VerticalMode());
    QTest::keyClick(main_, Qt::Key_S);
    QVERIFY(!main_->ShowCaptions());
    QTest::keyClick(main_, Qt::Key_I);  // icons off while captions off: captions come back
    QVERIFY(!main_->ShowIcons());
    QVERIFY(main_->ShowCaptions());
    // With Roll open, H hides it, and the buttons follow.
    ButtonOf(Tool::Roll)->click();
    QTest::keyClick(main_, Qt::Key_H);
    QVERIFY(!WindowOf(Tool::Roll)->isVisible());
    QVERIFY(ButtonsMatchWindows());
    auto* menu = main_->findChild<QMenu*>(QStringLiteral("MainPopupMenu"));
    // F10 pops up the main menu.
    QTest::keyClick(main_, Qt::Key_F10);
    QVERIFY(menu->isVisible());
    menu->hide();
  }

  void menuHasEveryEntryInOrder() {
    auto* menu = main_->findChild<QMenu*>(QStringLiteral("MainPopupMenu"));
    QVERIFY(menu);
    // Separators are actions too, so they appear in actions() under their own names, in menu
    // order.
    const QStringList expected{
        "VerticalModeMenuItem", "ShowIconsMenuItem",   "ShowCaptionsMenuItem", "QuickModeMenuItem",
        "ShowOddsMenuItem",     "PreferencesMenuItem", "EditDiceMenuItem",     "SeparatorMenuItem1",
        "CascadeMenuItem",      "HideAllMenuItem",     "RollLogMenuItem",      "CharactersMenuItem",
        "TableMenuItem",        "ModifiersMenuItem",   "DiceByHandMenuItem",   "SecretRollsMenuItem",
        "AboutMenuItem",        "SeparatorMenuItem2",  "ExitMenuItem"};
    QStringList names;
    for (QAction* item : menu->actions()) names << item->objectName();
    QCOMPARE(names, expected);
    QAction* vertical = menu->actions().at(0);
    // The shortcut shows only in the entry's text, after a tab; no QKeySequence is set on the
    // action itself.
    QCOMPARE(vertical->text(), app_->session->Text(16008) + QStringLiteral("\tCtrl+V"));
    QCOMPARE(vertical->shortcut(), QKeySequence());
    QVERIFY(!vertical->isChecked());
    // Icons and captions start checked, as both are shown by default.
    QVERIFY(menu->actions().at(1)->isChecked());
    QVERIFY(menu->actions().at(2)->isChecked());
    // Choosing a checkable entry flips its mark once.
    vertical->trigger();
    QVERIFY(vertical->isChecked());
    QVERIFY(main_->VerticalMode());
  }

  void displayModesKeepIconsOrCaptions() {
    auto* icons = main_->findChild<QAction*>(QStringLiteral("ShowIconsMenuItem"));
    auto* captions = main_->findChild<QAction*>(QStringLiteral("ShowCaptionsMenuItem"));
    // Hints are off while captions show. They come on only when the bar shows icons alone.
    QVERIFY(!main_->ToolbarHintsShown());
    captions->trigger();
    QVERIFY(main_->ShowIcons() && !main_->ShowCaptions());
    QVERIFY(main_->ToolbarHintsShown());
    auto* bar = main_->findChild<QToolBar*>(QStringLiteral("MainToolBar"));
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    icons->trigger();  // both would be off: captions return
    QVERIFY(!main_->ShowIcons() && main_->ShowCaptions());
    QVERIFY(!main_->ToolbarHintsShown());
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextOnly);
    captions->trigger();  // both would be off: icons return
    QVERIFY(main_->ShowIcons() && !main_->ShowCaptions());
    QVERIFY(main_->ToolbarHintsShown());
    // In icons-only mode each button's tooltip is its tool's full caption text.
    for (const ToolInfo& info : kTools)
      QCOMPARE(ButtonOf(info.tool)->toolTip(), app_->session->Text(info.captionText));
  }

  void verticalModeMakesAColumn() {
    const QSize horizontal = main_->size();
    // Switching twice must give back exactly the starting size.
    main_->VerticalModeMenuItemClick();
    QVERIFY(main_->height() > main_->width());
    QVERIFY(main_->width() < horizontal.width());
    main_->VerticalModeMenuItemClick();
    QCOMPARE(main_->size(), horizontal);
  }

  void menuOpensBesideTheBar() {
    auto* menu = main_->findChild<QMenu*>(QStringLiteral("MainPopupMenu"));
    main_->MenuButtonClick();
    // QTRY_VERIFY waits, because the popup becomes visible through the event loop.
    QTRY_VERIFY(menu->isVisible());
    // Horizontal bar: the menu's top-left sits one pixel below the bottom-left of the bar's frame.
    QCOMPARE(menu->pos(), main_->frameGeometry().bottomLeft() + QPoint(0, 1));
    menu->hide();
    main_->VerticalModeMenuItemClick();
    main_->MenuButtonClick();
    QTRY_VERIFY(menu->isVisible());
    const int caption = main_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, main_);
    // Vertical bar: the menu sits one pixel right of the frame, and below the bar's top by one
    // title-bar height.
    QCOMPARE(menu->pos(), QPoint(main_->frameGeometry().right() + 1, main_->y() + caption));
    menu->hide();
  }

  void hideAllClosesToolsAndQuickWindow() {
    ButtonOf(Tool::Check)->click();
    ButtonOf(Tool::Attack)->click();
    // The quick window is opened directly, with no quick mode, so hide all must close it as well
    // as the two tools.
    app_->session->Quick().Window()->ShowResult(QString(), QStringLiteral("12"), QString(), QString());
    main_->HideAllMenuItemClick();
    for (const ToolInfo& info : kTools) QVERIFY(!WindowOf(info.tool)->isVisible());
    QVERIFY(!app_->session->Quick().Window()->isVisible());
    QVERIFY(ButtonsMatchWindows());
  }

  // The log is not one of the tools: hide all and cascade leave it where it is.
  void rollLogEntryOpensTheLogWindow() {
    auto* entry = main_->findChild<QAction*>(QStringLiteral("RollLogMenuItem"));
    QCOMPARE(entry->text(), app_->session->Text(text::kRollLog));
    QWidget* log = app_->windows->Log();
    // A fixed place before opening, so the position check below shows that cascade did not move
    // the log.
    log->move(300, 200);
    entry->trigger();
    QVERIFY(log->isVisible());
    QCOMPARE(log->windowTitle(), app_->session->Caption(text::kRollLog));
    ButtonOf(Tool::Check)->click();
    main_->CascadeMenuItemClick();
    main_->HideAllMenuItemClick();
    QVERIFY(!WindowOf(Tool::Check)->isVisible());
    QVERIFY(log->isVisible());
    QCOMPARE(log->pos(), QPoint(300, 200));
    entry->trigger();  // an open log stays open
    QVERIFY(log->isVisible());
  }

  // Plain typing reaches the log's filter field, whether a key comes to the field or to
  // its window first; with Ctrl or Alt held the shortcuts act there, and elsewhere
  // nothing changes.
  void logFilterTakesPlainTyping() {
    QWidget* log = app_->windows->Log();
    main_->RollLogMenuItemClick();
    auto* filter = test::Control<QLineEdit>(log, "FilterEdit");
    log->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(log));
    filter->setFocus();
    // The typed letters include Q, S, V, H and I, and a digit; all of these act as commands on the
    // main form. Here every one of them must end up in the filter.
    QTest::keyClicks(filter, QStringLiteral("Chiqsvx1"));
    // Keys sent to the log's window, not to the field, must also reach the focused filter.
    QTest::keyClick(log->windowHandle(), Qt::Key_2);
    QTest::keyClick(log->windowHandle(), 'H');  // a capital
    QCOMPARE(filter->text(), QStringLiteral("Chiqsvx12H"));
    // None of the commands fired while typing: no tool opened, and no mode changed.
    for (const ToolInfo& info : kTools) QVERIFY(!WindowOf(info.tool)->isVisible());
    QVERIFY(!app_->session->Quick().On());
    QVERIFY(!main_->VerticalMode());
    QVERIFY(main_->ShowCaptions() && main_->ShowIcons());

    // With Ctrl or Alt held the keys act as shortcuts: Ctrl+3 opens Contest, Alt+Q turns quick
    // mode on, and Ctrl+H sent to the window hides Contest again. The filter's text stays the
    // same.
    QTest::keyClick(filter, Qt::Key_3, Qt::ControlModifier);
    QVERIFY(WindowOf(Tool::Contest)->isVisible());
    QTest::keyClick(filter, Qt::Key_Q, Qt::AltModifier);
    QVERIFY(app_->session->Quick().On());
    QTest::keyClick(log->windowHandle(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!WindowOf(Tool::Contest)->isVisible());
    QCOMPARE(filter->text(), QStringLiteral("Chiqsvx12H"));
    auto* menu = main_->findChild<QMenu*>(QStringLiteral("MainPopupMenu"));
    QTest::keyClick(filter, Qt::Key_F10);  // types nothing: still the menu's key
    QVERIFY(menu->isVisible());
    menu->hide();

    // The log window's other controls take plain keys as their own too.
    QTest::keyClick(test::Control<QWidget>(log, "CopyButton"), Qt::Key_1);
    // X in the log view must not close the main form, and 1 on the copy button must not open Roll.
    QTest::keyClick(test::Control<QWidget>(log, "LogView"), Qt::Key_X);
    QVERIFY(!WindowOf(Tool::Roll)->isVisible());
    QVERIFY(main_->isVisible());
  }

  // The dialogs the log window opens type letters and digits as well: a file name full of
  // shortcut keys is saved under exactly that name, and x in the question to clear the
  // log neither exits nor answers it. The dice list editor's text types digits too, and
  // takes the shortcuts with Ctrl held.
  void logDialogsTakePlainTyping() {
    // The folder and the file saved into it are removed when dir goes out of scope.
    QTemporaryDir dir;
    auto* log = qobject_cast<TLogForm*>(app_->windows->Log());
    main_->RollLogMenuItemClick();
    ButtonOf(Tool::Roll)->click();  // a row to save
    ButtonOf(Tool::Roll)->click();
    // The dialog opens in the documents folder, here the test's own.
    QFile userDirs(app_->config.Path() + QStringLiteral("/user-dirs.dirs"));
    QVERIFY(userDirs.open(QIODevice::WriteOnly));
    userDirs.write("XDG_DOCUMENTS_DIR=\"" + dir.path().toUtf8() + "\"\n");
    userDirs.close();
    // The name is made of letters and digits that act as shortcuts elsewhere, so any key taken as
    // a command would change the saved name.
    const QString name = QStringLiteral("chisqvx12345678.csv");
    QString typed;
    // The answer is set up before the click that opens the dialog, so it is ready when the dialog
    // appears.
    test::AnswerModal<QFileDialog>([&name, &typed](QFileDialog* dialog) {
      if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        QTest::qWait(300);  // the folder's listing comes in first, as it would for a hand
        field->clear();
        QTest::keyClicks(field, name);
        typed = field->text();
        QTest::keyClick(field, Qt::Key_Return);
      }
      // Return may already have closed the dialog; it is rejected only if still open, so the
      // dialog ends either way.
      if (dialog->isVisible()) dialog->reject();
    });
    test::Control<QPushButton>(log, "SaveAsButton")->click();
    QCOMPARE(typed, name);
    // Exactly one file, under exactly the typed name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});

    bool stillAsked = false;
    test::AnswerModal<QMessageBox>([&stillAsked](QMessageBox* box) {
      // x, 2 and v typed into the question leave it open. Escape then declines it, so the single
      // earlier row is still in the log.
      QTest::keyClicks(box, QStringLiteral("x2v"));
      stillAsked = box->isVisible();
      QTest::keyClick(box, Qt::Key_Escape);
    });
    test::Control<QPushButton>(log, "ClearButton")->click();
    QVERIFY(stillAsked);
    QCOMPARE(app_->windows->LogModel()->rowCount(), 1);
    QVERIFY(main_->isVisible());
    QVERIFY(!main_->VerticalMode());
    for (const ToolInfo& info : kTools) QVERIFY(!WindowOf(info.tool)->isVisible());

    QString typedInEditor;
    test::AnswerModal<TEditForm>([&typedInEditor](TEditForm* editor) {
      // Plain 1 is typed into the editor's text. Ctrl+1 acts as a shortcut and opens Roll, which
      // is checked after the editor closes.
      auto* memo = editor->findChild<QPlainTextEdit*>();
      memo->clear();
      QTest::keyClick(memo, Qt::Key_1);
      typedInEditor = memo->toPlainText();
      QTest::keyClick(memo, Qt::Key_1, Qt::ControlModifier);
      editor->reject();
    });
    main_->EditDiceMenuItemClick();
    QCOMPARE(typedInEditor, QStringLiteral("1"));
    QVERIFY(WindowOf(Tool::Roll)->isVisible());
  }

  void openingAToolClosesTheQuickWindow() {
    // The quick window is shown, then any tool opening must hide it.
    app_->session->Quick().Window()->ShowResult(QString(), QStringLiteral("12"), QString(), QString());
    ButtonOf(Tool::Reaction)->click();
    QVERIFY(!app_->session->Quick().Window()->isVisible());
  }

  void draggingTheStripSnapsToTheTop() {
    auto* strip = main_->findChild<CaptionStrip*>(QStringLiteral("GradientCaption"));
    QVERIFY(strip);
    main_->VerticalModeMenuItemClick();  // narrow enough to float on the small test screen
    const QRect area = main_->screen()->availableGeometry();
    main_->move(area.left() + 200, area.top() + 100);
    // Grab ten pixels in and five down on the strip. Each SendMouse below moves the pointer
    // relative to that point.
    const QPoint grab = strip->mapToGlobal(QPoint(10, 5));
    SendMouse(strip, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    SendMouse(strip, QEvent::MouseMove, grab - QPoint(0, 40), Qt::LeftButton);
    // Starting at top + 100, moving the pointer up 40 moves the bar to top + 60.
    QCOMPARE(main_->pos(), QPoint(area.left() + 200, area.top() + 60));
    // Moving up 71 instead would put the bar at top + 29; it snaps to top, and the snap state
    // becomes 1.
    SendMouse(strip, QEvent::MouseMove, grab - QPoint(0, 71), Qt::LeftButton);  // 29 from the top
    QCOMPARE(main_->pos(), QPoint(area.left() + 200, area.top()));
    QCOMPARE(main_->Snap().snapState, 1);
    SendMouse(strip, QEvent::MouseButtonRelease, grab - QPoint(0, 71), Qt::NoButton);
    // After release, a move with no button held does not drag the bar.
    SendMouse(strip, QEvent::MouseMove, grab + QPoint(0, 50), Qt::NoButton);  // no drag
    QCOMPARE(main_->pos(), QPoint(area.left() + 200, area.top()));
  }

  void cascadeStartsBesideASnappedBar_data() {
    // The rows cover a floating bar, a horizontal bar snapped to the left edge and a vertical bar
    // snapped to the left edge.
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("snapLeft");
    QTest::newRow("floating") << false << false;
    QTest::newRow("left edge, horizontal") << false << true;
    QTest::newRow("left edge, vertical") << true << true;
  }
  void cascadeStartsBesideASnappedBar() {
    QFETCH(bool, vertical);
    QFETCH(bool, snapLeft);
    if (vertical) main_->VerticalModeMenuItemClick();
    main_->ShowCaptionsMenuItemClick();  // icons only: narrow enough for the small test screen
    const QRect area = main_->screen()->availableGeometry();
    main_->move(area.left() + 100, area.top() + 150);
    // Moving to left + 60 leaves the snap state at 0; going on to left + 10 sets it to 7.
    main_->MoveByCaption(QPoint(area.left() + 60, area.top() + 150));
    if (snapLeft) main_->MoveByCaption(QPoint(area.left() + 10, area.top() + 150));
    QCOMPARE(main_->Snap().snapState, snapLeft ? 7 : 0);
    ButtonOf(Tool::Damage)->click();
    ButtonOf(Tool::Check)->click();
    main_->CascadeMenuItemClick();
    const QRect bar = main_->frameGeometry();
    // Floating: the cascade starts at the top-left of the available area. Snapped and vertical: it
    // starts just right of the bar. Snapped and horizontal: it starts just below the bar.
    const QPoint start = !snapLeft  ? area.topLeft()
                         : vertical ? QPoint(bar.left() + bar.width(), bar.top())
                                    : QPoint(bar.left(), bar.top() + bar.height());
    const int step = main_->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, main_);
    QCOMPARE(WindowOf(Tool::Check)->pos(), start);
    // Check lands at the start even though Damage was opened first. Damage sits one title-bar
    // height lower and further right; with a 20-pixel title bar, at start + (20, 20).
    QCOMPARE(WindowOf(Tool::Damage)->pos(), start + QPoint(step, step));
    QVERIFY(ButtonsMatchWindows());
  }

 private:
  // Moves report no button of their own and presses report the left one. buttons carries what is
  // held, so a move with LeftButton held drags and one with NoButton does not. sendEvent delivers
  // at once, so positions can be compared right after.
  static void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, widget->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }

  std::unique_ptr<test::StartedApp> app_;
  // Borrowed from app_->windows, so it is valid only between init and cleanup.
  TMainForm* main_ = nullptr;
};

QTEST_MAIN(TestMainForm)
#include "test_main_form.moc"
