// The dice list editor: what OK, Cancel and the close box store, what both dice lists
// show afterwards, and the editor's own place and size.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStringListModel>
#include <QTest>
#include <memory>

#include "support/modal_answer.h"
#include "support/test_environment.h"
#include "ui/accessory/edit_form.h"
#include "ui/shell/main_form.h"
#include "ui/shell/session.h"
#include "ui/shell/texts.h"
#include "ui/shell/tool_slots.h"

using namespace tavu;
using tavu::test::AnswerModal;

namespace {

// Opens a new QSettings on each call. Returning it, and copying it into a local, rely on C++17
// guaranteed copy elision, since a QObject can be neither copied nor moved.
QSettings Store() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tavu"),
                   QStringLiteral("Tavu"));
}

// The list is kept as one string; the test data joins its lines with CR LF.
QString StoredDice() { return Store().value(QStringLiteral("Preferences/Dice")).toString(); }

// The temporary QSettings writes the value back when it is destroyed at the end of this statement.
void StoreDice(const QString& text) { Store().setValue(QStringLiteral("Preferences/Dice"), text); }

QPlainTextEdit* Memo(TEditForm* form) { return form->findChild<QPlainTextEdit*>(QStringLiteral("DiceMemo")); }

QPushButton* Button(TEditForm* form, const char* name) {
  return form->findChild<QPushButton*>(QString::fromLatin1(name));
}

// How a test ends the editor without OK.
void CloseWithoutOk(TEditForm* form, const QString& how) {
  if (how == QLatin1String("cancel")) {
    Button(form, "CancelButton")->click();
  } else if (how == QLatin1String("escape")) {
    // Escape is sent to the memo rather than to the form, as it would arrive while typing.
    QTest::keyClick(Memo(form), Qt::Key_Escape);
  } else {
    // Any word besides "cancel" and "escape" ends the editor with close().
    form->close();
  }
}

// Looks through all top-level widgets, so false means the editor was deleted, not merely hidden.
bool EditorStillExists() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<TEditForm*>(widget) != nullptr) return true;
  }
  return false;
}

}  // namespace

class TestEditForm : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void ok_storesTextAndFillsBothLists_data();
  void ok_storesTextAndFillsBothLists();
  void show_fillsMemoFromStore_data();
  void show_fillsMemoFromStore();
  void withoutOk_changesOnlyThePlacement_data();
  void withoutOk_changesOnlyThePlacement();
  void placement_surviveEveryWayOfClosing_data();
  void placement_surviveEveryWayOfClosing();
  void placement_hugeStoredSizeIsBounded();
  void typing_keypadDigitsSignsAndEnter();
  void shortcuts_needCtrlOrAltInsideTheMemo();
  void everyWayIn_showsTheSameList();
  void placement_offScreenKeepsTheDesignPlace();

 private:
  std::unique_ptr<test::StartedApp> app_;
};

// Each test gets a fresh app whose store and dice model both hold "1d" and "2d", so a test can
// tell whether either was changed.
void TestEditForm::init() {
  app_ = std::make_unique<test::StartedApp>();
  StoreDice(QStringLiteral("1d\r\n2d"));
  app_->session->DiceLines().Fill(StoredDice());
}

void TestEditForm::cleanup() { app_.reset(); }

// Each row pairs what is typed in the memo (LF) with what must be stored (CR LF) and with the
// entries the model must then hold.
void TestEditForm::ok_storesTextAndFillsBothLists_data() {
  QTest::addColumn<QString>("memo");
  QTest::addColumn<QString>("stored");
  QTest::addColumn<QStringList>("lines");
  QTest::newRow("two lines") << "1d+1\n3d-2"
                             << "1d+1\r\n3d-2" << QStringList{"1d+1", "3d-2"};
  QTest::newRow("final line break adds no entry") << "1d\n2d\n"
                                                  << "1d\r\n2d\r\n"
                                                  << QStringList{"1d", "2d"};
  QTest::newRow("blank middle line stays") << "1d\n\n3d"
                                           << "1d\r\n\r\n3d" << QStringList{"1d", "", "3d"};
  QTest::newRow("not validated") << "fireball\n2d"
                                 << "fireball\r\n2d" << QStringList{"fireball", "2d"};
  QTest::newRow("empty field") << ""
                               << "" << QStringList{};
}

void TestEditForm::ok_storesTextAndFillsBothLists() {
  QFETCH(QString, memo);
  QFETCH(QString, stored);
  QFETCH(QStringList, lines);
  // Show the damage window so its list is on screen with its selection.
  app_->session->Tools().Click(Tool::Damage);
  auto* damageList = app_->session->Tools()
                         .Of(Tool::Damage)
                         .window->findChild<QAbstractItemView*>(QStringLiteral("DiceListBox2"));
  QVERIFY(damageList != nullptr);
  // Row 1 is selected first so the check after OK can see the selection go back to the first row.
  // That row is 0 for "two lines" and -1 for "empty field", which has no rows.
  damageList->setCurrentIndex(damageList->model()->index(1, 0));

  AnswerModal<TEditForm>([memo](TEditForm* form) {
    Memo(form)->setPlainText(memo);
    Button(form, "OkButton")->click();
  });
  EditDiceList(*app_->session);

  QCOMPARE(StoredDice(), stored);
  QCOMPARE(app_->session->DiceLines().Model()->stringList(), lines);
  QCOMPARE(damageList->currentIndex().row(), lines.isEmpty() ? -1 : 0);
  QVERIFY(!EditorStillExists());
}

void TestEditForm::show_fillsMemoFromStore_data() {
  QTest::addColumn<QString>("stored");
  QTest::addColumn<QString>("memo");
  QTest::newRow("CR LF") << "1d\r\n2d+2"
                         << "1d\n2d+2";
  // A lone LF and a lone CR both become a line break in the memo: "1d\n2d\r3d\r\n" shows as three
  // lines ending in a break.
  QTest::newRow("lone LF and lone CR") << "1d\n2d\r3d\r\n"
                                       << "1d\n2d\n3d\n";
  QTest::newRow("nothing stored") << QString() << "";
}

void TestEditForm::show_fillsMemoFromStore() {
  QFETCH(QString, stored);
  QFETCH(QString, memo);
  // A null row means removing the key outright, which differs from storing an empty string.
  if (stored.isNull())
    Store().remove(QStringLiteral("Preferences/Dice"));
  else
    StoreDice(stored);
  QString shown;
  QString caption;
  AnswerModal<TEditForm>([&shown, &caption](TEditForm* form) {
    shown = Memo(form)->toPlainText();
    caption = form->windowTitle();
    Button(form, "OkButton")->click();
  });
  EditDiceList(*app_->session);
  QCOMPARE(shown, memo);
  QCOMPARE(caption, app_->session->Caption(11421));
}

void TestEditForm::withoutOk_changesOnlyThePlacement_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("cancel button") << "cancel";
  QTest::newRow("escape") << "escape";
  QTest::newRow("close box") << "close";
}

void TestEditForm::withoutOk_changesOnlyThePlacement() {
  QFETCH(QString, how);
  AnswerModal<TEditForm>([how](TEditForm* form) {
    Memo(form)->setPlainText(QStringLiteral("6d\n7d"));
    CloseWithoutOk(form, how);
  });
  EditDiceList(*app_->session);
  QCOMPARE(StoredDice(), QStringLiteral("1d\r\n2d"));
  QCOMPARE(app_->session->DiceLines().Model()->stringList(), (QStringList{"1d", "2d"}));
  // The placement keys are written even when the text is not, so closing without OK still stores
  // the size.
  QVERIFY(Store().contains(QStringLiteral("EditForm/Width")));
  QVERIFY(!EditorStillExists());
}

void TestEditForm::placement_surviveEveryWayOfClosing_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("ok") << "ok";
  QTest::newRow("cancel button") << "cancel";
  QTest::newRow("close box") << "close";
}

void TestEditForm::placement_surviveEveryWayOfClosing() {
  QFETCH(QString, how);
  // Left 123, top 145, width 260 and height 333 are each read back separately from the store
  // below.
  const QRect moved(123, 145, 260, 333);
  AnswerModal<TEditForm>([how, moved](TEditForm* form) {
    form->move(moved.topLeft());
    form->resize(moved.size());
    if (how == QLatin1String("ok"))
      Button(form, "OkButton")->click();
    else
      CloseWithoutOk(form, how);
  });
  EditDiceList(*app_->session);
  QSettings store = Store();
  QCOMPARE(store.value(QStringLiteral("EditForm/Left")).toInt(), moved.left());
  QCOMPARE(store.value(QStringLiteral("EditForm/Top")).toInt(), moved.top());
  QCOMPARE(store.value(QStringLiteral("EditForm/Width")).toInt(), moved.width());
  QCOMPARE(store.value(QStringLiteral("EditForm/Height")).toInt(), moved.height());

  QRect reopened;
  AnswerModal<TEditForm>([&reopened](TEditForm* form) {
    // pos() is the frame's top left and size() excludes the frame. This is the same pair that move
    // and resize set above, so the two rectangles are comparable.
    reopened = QRect(form->pos(), form->size());
    form->close();
  });
  EditDiceList(*app_->session);
  QCOMPARE(reopened, moved);
}

void TestEditForm::placement_hugeStoredSizeIsBounded() {
  QSettings store = Store();
  store.setValue(QStringLiteral("EditForm/Width"), 2000000000);
  store.setValue(QStringLiteral("EditForm/Height"), QStringLiteral("not a number"));
  // sync writes the values out before the editor opens and reads the store.
  store.sync();
  QSize shown;
  AnswerModal<TEditForm>([&shown](TEditForm* form) {
    shown = form->size();
    form->close();
  });
  EditDiceList(*app_->session);
  // A width of two thousand million is held to at most 20000, and an unreadable height gives 200.
  QVERIFY(shown.width() <= 20000);
  QCOMPARE(shown.height(), 200);
}

// Keypad digits, d and the signs are typed even with the application-wide shortcuts
// installed; Enter starts a new line instead of pressing OK.
void TestEditForm::typing_keypadDigitsSignsAndEnter() {
  QString typed;
  bool openAfterEnter = false;
  AnswerModal<TEditForm>([&typed, &openAfterEnter](TEditForm* form) {
    QPlainTextEdit* memo = Memo(form);
    memo->clear();
    memo->setFocus();
    // KeypadModifier makes each digit arrive marked as a keypad key, as the number pad sends it,
    // not as a main-row key.
    const auto keypad = [memo](Qt::Key key) { QTest::keyClick(memo, key, Qt::KeypadModifier); };
    keypad(Qt::Key_2);
    QTest::keyClick(memo, Qt::Key_D);
    QTest::keyClick(memo, Qt::Key_Plus);
    keypad(Qt::Key_1);
    QTest::keyClick(memo, Qt::Key_Return);
    // This is read straight after Return: the editor must still be shown, so Return made a new
    // line instead of pressing OK.
    openAfterEnter = form->isVisible();
    keypad(Qt::Key_3);
    QTest::keyClick(memo, Qt::Key_D);
    QTest::keyClick(memo, Qt::Key_Minus);
    keypad(Qt::Key_2);
    typed = memo->toPlainText();
    Button(form, "OkButton")->click();
  });
  EditDiceList(*app_->session);
  QVERIFY(openAfterEnter);
  QCOMPARE(typed, QStringLiteral("2d+1\n3d-2"));
  // The memo holds LF; the store gets CR LF.
  QCOMPARE(StoredDice(), QStringLiteral("2d+1\r\n3d-2"));
}

// With the main window's shortcuts installed, the main row's digits and the command
// letters type into the memo; with Ctrl or Alt held the shortcuts act there.
void TestEditForm::shortcuts_needCtrlOrAltInsideTheMemo() {
  // The main window is shown so its shortcuts are in place while the editor is open.
  app_->windows->Main()->show();
  const ToolSlot& check = app_->session->Tools().Of(Tool::Check);
  QString typed;
  bool typingOpenedNothing = false;
  bool checkOpened = false;
  bool checkHiddenAgain = false;
  AnswerModal<TEditForm>([&](TEditForm* form) {
    QPlainTextEdit* memo = Memo(form);
    memo->clear();
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("2d+1 x3 chiqsv"));
    QTest::keyClick(memo, 'H');  // a capital
    // Also checks that the main window is still shown, so none of the typed letters acted on it.
    typingOpenedNothing = !check.window->isVisible() && app_->windows->Main()->isVisible();
    QTest::keyClick(memo, Qt::Key_2, Qt::ControlModifier);
    // Ctrl+2 must both show the check window and check its tool button.
    checkOpened = check.window->isVisible() && check.button->isChecked();
    QTest::keyClick(memo, Qt::Key_H, Qt::AltModifier);
    checkHiddenAgain = !check.window->isVisible();
    typed = memo->toPlainText();
    form->close();
  });
  EditDiceList(*app_->session);
  QCOMPARE(typed, QStringLiteral("2d+1 x3 chiqsvH"));
  QVERIFY(typingOpenedNothing);
  QVERIFY(checkOpened);
  QVERIFY(checkHiddenAgain);
}

// The main menu entry, the other-dice window's and the damage window's edit buttons
// all open the one editor on the one stored list.
void TestEditForm::everyWayIn_showsTheSameList() {
  // This is stored after init filled the model with "1d" and "2d", so a memo showing "4d" and
  // "5d+1" proves the editor reads the store, not the model.
  StoreDice(QStringLiteral("4d\r\n5d+1"));
  QWidget* other = app_->session->Tools().Of(Tool::Other).window;
  QWidget* damage = app_->session->Tools().Of(Tool::Damage).window;
  const std::vector<std::function<void()>> ways = {
      [this] { app_->session->Commands().ClickEditDiceMenu(); },
      [other] { other->findChild<QAbstractButton*>(QStringLiteral("EditButton"))->click(); },
      [damage] { damage->findChild<QAbstractButton*>(QStringLiteral("EditButton"))->click(); },
  };
  for (const auto& openEditor : ways) {
    QString shown;
    // A new answer is registered before each way in, so every opening gets its own callback.
    AnswerModal<TEditForm>([&shown](TEditForm* form) {
      shown = Memo(form)->toPlainText();
      form->close();
    });
    openEditor();
    QCOMPARE(shown, QStringLiteral("4d\n5d+1"));
  }
}

// The position is stored far off any screen; the editor's frame must still overlap the screen it
// is on.
void TestEditForm::placement_offScreenKeepsTheDesignPlace() {
  QSettings store = Store();
  store.setValue(QStringLiteral("EditForm/Left"), -50000);
  store.setValue(QStringLiteral("EditForm/Top"), 90000);
  store.sync();
  bool visibleOnScreen = false;
  AnswerModal<TEditForm>([&visibleOnScreen](TEditForm* form) {
    visibleOnScreen = form->screen()->geometry().intersects(form->frameGeometry());
    form->close();
  });
  EditDiceList(*app_->session);
  QVERIFY(visibleOnScreen);
}

QTEST_MAIN(TestEditForm)
#include "test_edit_form.moc"
