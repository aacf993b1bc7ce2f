// The characters window driven by objectName as a player would: a character file
// opened, a skill, a weapon, Dodge and HT put into the tool windows without a roll, the
// log naming where a roll's input came from until it is changed by hand, files saved,
// removed and reopened at the next start.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "core/rules/skill_scale_rules.h"
#include "core/text_ids.h"
#include "support/characters_window.h"
#include "support/scripted_dice.h"
#include "support/test_environment.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/shell/main_form.h"
#include "ui/shell/session.h"
#include "ui/widgets/spin_edit.h"

using namespace tavu;

namespace {

// A character in the sheet program's shape: a group of skills within a group, a skill
// beyond the check window's scale and one below it, a weapon with two uses (one of them
// with an armour divisor) and a shield.
QByteArray Roland(int broadswordLevel = 14) {
  QFile file(QStringLiteral(TAVU_TEST_SOURCE_DIR "/ui/characters/roland.gcs"));
  if (!file.open(QIODevice::ReadOnly)) qFatal("no fixture roland.gcs");
  return file.readAll().replace("\"level\": 14", "\"level\": " + QByteArray::number(broadswordLevel));
}

void Write(const QString& path, const QByteArray& bytes) {
  // A QVERIFY in a helper returns only from the helper: a file that cannot be opened marks the
  // test failed, but the caller goes on.
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

QTreeWidgetItem* Find(QTreeWidget* tree, const QString& text, int column = 0) {
  // The match is exact and recursive in the given column, so a weapon use is found through column
  // 1 and a skill nested in a group still turns up. The first match wins, and no match gives
  // nullptr.
  const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, column);
  return found.isEmpty() ? nullptr : found.first();
}

// As the window system reports one: a click, then the second press as a double-click.
void DoubleClick(QAbstractItemView* view, const QModelIndex& index) {
  // Both events go to the viewport at the centre of the item's rectangle, so the item must be laid
  // out on screen.
  const QPoint centre = view->visualRect(index).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
}

// A text template with each %s filled in turn.
QString Filled(QString text, const QStringList& values) {
  // Each value takes the first "%s" still left: "%s (%s)" with Roland and roland.gcs gives "Roland
  // (roland.gcs)".
  for (const QString& value : values) text.replace(text.indexOf(QStringLiteral("%s")), 2, value);
  return text;
}

}  // namespace

class TestCharactersForm : public QObject {
  Q_OBJECT

  std::unique_ptr<test::StartedApp> app_;
  // This folder is shared by every test. cleanup removes only the plain files at its top level, so
  // folders such as "copy" stay.
  QTemporaryDir files_;

  QWidget* ToolWindow(tavu::Tool tool) const { return app_->windows->Window(tool); }
  TCharactersForm* Characters() const { return test::CharactersWindow(); }
  QWidget* Page() const { return test::Control<QTabWidget>(Characters(), "CharacterTabs")->currentWidget(); }
  QTreeWidget* Skills() const { return test::Control<QTreeWidget>(Page(), "SkillsTree"); }
  QTreeWidget* Weapons() const { return test::Control<QTreeWidget>(Page(), "WeaponsTree"); }
  QTableWidget* Attributes() const { return test::Control<QTableWidget>(Page(), "AttributesTable"); }
  QString Message() const { return test::Control<QLabel>(Characters(), "CharactersMessageLabel")->text(); }
  // The slider holds a position, which SliderValueOf turns back into the skill shown; the tests
  // set positions with SliderPositionOf.
  int Skill(tavu::Tool tool, const char* bar) const {
    return SliderValueOf(test::Control<QSlider>(ToolWindow(tool), bar)->value());
  }
  std::size_t Rows() const { return app_->windows->LogModel()->Log().Size(); }
  // Reads the newest row, so it is called only after a roll has added one.
  QString LastInputs() const {
    const RollLog& log = app_->windows->LogModel()->Log();
    return QString::fromStdString(log.At(log.Size() - 1).inputs);
  }
  QString Path(const char* name) const { return files_.filePath(QString::fromLatin1(name)); }
  // Opens the default fixture and checks that it became the one open path, with the window shown.
  void OpenRoland() {
    Write(Path("roland.gcs"), Roland());
    app_->session->Commands().OpenFiles({Path("roland.gcs")});
    QVERIFY(Characters()->isVisible());
    QCOMPARE(Characters()->OpenPaths(), QStringList{Path("roland.gcs")});
  }
  void ClickRollButton(tavu::Tool tool, const char* button) {
    test::Control<QAbstractButton>(ToolWindow(tool), button)->click();
  }

 private slots:
  // Each test starts a fresh app with the main window shown, as a player would find it.
  void init() {
    app_ = std::make_unique<test::StartedApp>();
    app_->windows->Main()->show();
  }
  void cleanup() {
    app_.reset();
    for (const QString& name : QDir(files_.path()).entryList(QDir::Files))
      QFile::remove(files_.filePath(name));
  }

  void menuEntryOpensTheWindowAfterRollLog() {
    auto* menu = test::Control<QMenu>(app_->windows->Main(), "MainPopupMenu");
    const QList<QAction*> items = menu->actions();
    auto* rollLog = test::Control<QAction>(menu, "RollLogMenuItem");
    auto* characters = test::Control<QAction>(menu, "CharactersMenuItem");
    // The characters entry must come straight after the roll log's entry in the main menu.
    QCOMPARE(items.indexOf(characters), items.indexOf(rollLog) + 1);
    QCOMPARE(characters->text(), test::BuiltText(text::kCharactersMenu));
    characters->trigger();
    QVERIFY(Characters()->isVisible());
    QVERIFY(test::Control<QLabel>(Characters(), "CharactersEmptyLabel")->isVisible());
  }

  void skillGoesToTheCheckWindowWithoutRolling_andTheLogNamesIt() {
    OpenRoland();
    QCOMPARE(test::Control<QLabel>(Page(), "CharacterNameLabel")->text(), QStringLiteral("Roland"));
    // Rows are counted before the double-click so the test can show that no roll was logged.
    const std::size_t before = Rows();
    QTreeWidgetItem* broadsword = Find(Skills(), QStringLiteral("Broadsword"));
    QVERIFY(broadsword != nullptr);
    QCOMPARE(broadsword->parent()->text(0), QStringLiteral("Melee"));  // grouped as in the file
    DoubleClick(Skills(), Skills()->indexFromItem(broadsword));
    QCOMPARE(Skill(Tool::Check, "CheckTrackBar"), 14);
    QVERIFY(ToolWindow(Tool::Check)->isVisible());
    QCOMPARE(Rows(), before);  // brought up without a roll

    test::ScriptedDice dice(*app_->session, test::FacesFor3d6(10));
    ClickRollButton(Tool::Check, "CheckButton");
    QVERIFY2(LastInputs().startsWith(QStringLiteral("Roland: Broadsword; ")), qPrintable(LastInputs()));
    // Changed by hand: the roll is no longer the character's.
    test::Control<QSlider>(ToolWindow(Tool::Check), "CheckTrackBar")->setValue(SliderPositionOf(12));
    // Faces for the second roll, which follows the change made by hand to 12.
    dice.Add({3, 3, 4});
    ClickRollButton(Tool::Check, "CheckButton");
    QVERIFY2(!LastInputs().contains(QStringLiteral("Roland")), qPrintable(LastInputs()));
  }

  void enterActsOnTheCurrentEntry_andOutOfRangeValuesAreClampedAndTold_data() {
    QTest::addColumn<QString>("skill");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("told");
    QTest::newRow("within the scale") << QStringLiteral("Shield (Buckler)") << 13 << false;
    QTest::newRow("below it") << QStringLiteral("Stealth") << kSkillMinimum << true;
    QTest::newRow("above it") << QStringLiteral("Occultism") << kSkillMaximum << true;
  }
  void enterActsOnTheCurrentEntry_andOutOfRangeValuesAreClampedAndTold() {
    QFETCH(QString, skill);
    QFETCH(int, expected);
    QFETCH(bool, told);
    OpenRoland();
    QTreeWidgetItem* item = Find(Skills(), skill);
    QVERIFY(item != nullptr);
    Skills()->setCurrentItem(item);
    // Return on the current entry acts as a double-click does. A skill beyond the check window's
    // scale is set to kSkillMinimum or kSkillMaximum and the message line gives that number; a
    // skill within the scale leaves the line empty.
    QTest::keyClick(Skills(), Qt::Key_Return);
    QCOMPARE(Skill(Tool::Check, "CheckTrackBar"), expected);
    QCOMPARE(!Message().isEmpty(), told);
    if (told) QVERIFY(Message().contains(QString::number(expected)));
  }

  void weaponGoesToAttackAndDamage_aLineNotInTheListIsNotAdded() {
    OpenRoland();
    // The list's contents and the log size are taken first: choosing a weapon selects its line and
    // sets the windows without adding a list line or a log row.
    const QStringList listBefore = app_->session->DiceLines().Model()->stringList();
    const std::size_t before = Rows();
    DoubleClick(Weapons(), Weapons()->indexFromItem(Find(Weapons(), QStringLiteral("Swung"), 1)));
    QCOMPARE(Skill(Tool::Attack, "AttackTrackBar"), 14);
    auto* lines = test::Control<QListView>(ToolWindow(Tool::Damage), "DiceListBox2");
    QCOMPARE(lines->currentIndex().data().toString(), QStringLiteral("2d+1"));
    QCOMPARE(test::Control<QComboBox>(ToolWindow(Tool::Damage), "DamageTypeComboBox")->currentText(),
             test::BuiltText(text::kDamageTypeBase));  // Cutting
    QVERIFY(ToolWindow(Tool::Attack)->isVisible());
    QVERIFY(ToolWindow(Tool::Damage)->isVisible());
    QCOMPARE(Rows(), before);
    QCOMPARE(app_->session->DiceLines().Model()->stringList(), listBefore);

    test::ScriptedDice dice(*app_->session, {3, 4, 6});
    ClickRollButton(Tool::Damage, "DamageButton");
    const RollLog& log = app_->windows->LogModel()->Log();
    QCOMPARE(QString::fromStdString(log.At(log.Size() - 1).roll), QStringLiteral("8"));  // 2d+1 rolled 3, 4
    QVERIFY2(LastInputs().startsWith(QStringLiteral("Roland: Broadsword (Swung); 2d+1")),
             qPrintable(LastInputs()));
    dice.Add({3, 3, 4});
    // A second roll, this time from the attack window, also names the weapon and its use in its
    // inputs.
    ClickRollButton(Tool::Attack, "AttackButton");
    QVERIFY2(LastInputs().startsWith(QStringLiteral("Roland: Broadsword (Swung); ")),
             qPrintable(LastInputs()));
  }

  void damageWithAnArmourDivisorSetsTheLineOnlyAndSaysSo() {
    OpenRoland();
    auto* types = test::Control<QComboBox>(ToolWindow(Tool::Damage), "DamageTypeComboBox");
    // Index 2 is chosen first so the check can show that a weapon with an armour divisor leaves
    // the damage type as it found it and sets only the dice line.
    types->setCurrentIndex(2);
    DoubleClick(Weapons(), Weapons()->indexFromItem(Find(Weapons(), QStringLiteral("Thrust"), 1)));
    QCOMPARE(
        test::Control<QListView>(ToolWindow(Tool::Damage), "DiceListBox2")->currentIndex().data().toString(),
        QStringLiteral("1d+2"));
    QCOMPARE(types->currentIndex(), 2);  // left as it was
    QVERIFY2(Message().contains(QStringLiteral("(2)")), qPrintable(Message()));
  }

  // Small and huge piercing have no type of their own in the damage window: the nearest
  // is set, and the message line says which.
  void nearestDamageTypeIsSetAndTold_data() {
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<int>("type");
    // The values 3 and 4 are offsets from kDamageTypeBase, so the expected name is the built text
    // at kDamageTypeBase plus that number.
    QTest::newRow("small piercing") << QByteArray("pi-") << 3;
    QTest::newRow("huge piercing") << QByteArray("pi++") << 4;
  }
  void nearestDamageTypeIsSetAndTold() {
    QFETCH(QByteArray, written);
    QFETCH(int, type);
    // The fixture's thrust damage "1d+2(2) imp" is rewritten with the piercing code under test,
    // for example "1d+2 pi-".
    Write(Path("roland.gcs"), Roland().replace("\"1d+2(2) imp\"", "\"1d+2 " + written + "\""));
    app_->session->Commands().OpenFiles({Path("roland.gcs")});
    DoubleClick(Weapons(), Weapons()->indexFromItem(Find(Weapons(), QStringLiteral("Thrust"), 1)));
    const QString typeName = test::BuiltText(text::kDamageTypeBase + type);
    QCOMPARE(test::Control<QComboBox>(ToolWindow(Tool::Damage), "DamageTypeComboBox")->currentText(),
             typeName);
    QVERIFY2(Message().contains(QString::fromLatin1(written)) && Message().contains(typeName),
             qPrintable(Message()));
    // An exact type says nothing of it.
    DoubleClick(Weapons(), Weapons()->indexFromItem(Find(Weapons(), QStringLiteral("Swung"), 1)));
    QVERIFY2(!Message().contains(typeName), qPrintable(Message()));
  }

  // Characters of one name are told apart by their files, again once one is closed.
  void tabsOfTheSameNameSayTheirFile() {
    // Two files share the first Roland's name, one of them in a subfolder under the same file
    // name, and Bjorn is unique.
    QDir(files_.path()).mkdir(QStringLiteral("copy"));
    const QString copy = files_.filePath(QStringLiteral("copy/roland.gcs"));
    Write(Path("roland2.gcs"), Roland());
    Write(copy, Roland());
    Write(Path("bjorn.gcs"), Roland().replace("Roland", "Bjorn"));
    OpenRoland();
    auto* tabs = test::Control<QTabWidget>(Characters(), "CharacterTabs");
    QCOMPARE(tabs->tabText(0), QStringLiteral("Roland"));
    app_->session->Commands().OpenFiles({Path("roland2.gcs"), Path("bjorn.gcs")});
    const auto withFile = [](const QString& file) {
      return Filled(test::BuiltText(text::kCharacterTabWithFile), {QStringLiteral("Roland"), file});
    };
    // Once a second Roland opens, the first tab also gains its file name; Bjorn's tab stays plain.
    QCOMPARE(tabs->tabText(0), withFile(QStringLiteral("roland.gcs")));
    QCOMPARE(tabs->tabText(1), withFile(QStringLiteral("roland2.gcs")));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Bjorn"));
    // The same file name in another folder: the whole path tells them apart.
    app_->session->Commands().OpenFiles({copy});
    // The copy and roland.gcs share a file name, so both now show their whole native path.
    QCOMPARE(tabs->tabText(3), withFile(QDir::toNativeSeparators(copy)));
    QCOMPARE(tabs->tabText(0), withFile(QDir::toNativeSeparators(Path("roland.gcs"))));
    // Tab 3 is closed before tab 1 so that index 1 still means roland2.gcs; closing tab 1 first
    // would move the copy to index 2.
    emit tabs->tabCloseRequested(3);
    emit tabs->tabCloseRequested(1);
    // With only the first Roland and Bjorn left, the name alone tells them apart again.
    QCOMPARE(tabs->tabText(0), QStringLiteral("Roland"));
  }

  // The page stays where it is whether the message line says nothing, one line or many.
  void pageKeepsItsPlaceWhenTheMessageChanges() {
    OpenRoland();
    auto* tabs = test::Control<QTabWidget>(Characters(), "CharacterTabs");
    // Events are processed and the layout activated before each measure, so the page's top
    // reflects the message just set.
    const auto pageTop = [&] {
      QCoreApplication::processEvents();
      Characters()->layout()->activate();
      return tabs->mapTo(Characters(), QPoint(0, 0)).y();
    };
    const int top = pageTop();
    QStringList broken;
    for (const char* name : {"a.gcs", "b.gcs", "c.gcs", "d.gcs", "e.gcs", "f.gcs"}) {
      // No file holding only "{" can be read. Six of them must give a message of six or more
      // lines, that is, at least five breaks.
      Write(Path(name), QByteArray("{"));
      broken << Path(name);
    }
    app_->session->Commands().OpenFiles(broken);
    QVERIFY(Message().count(QLatin1Char('\n')) >= 5);
    QCOMPARE(pageTop(), top);
    app_->session->Commands().OpenFiles({Path("roland.gcs")});  // one line: open already
    QVERIFY(!Message().isEmpty() && !Message().contains(QLatin1Char('\n')));
    QCOMPARE(pageTop(), top);
  }

  void dodgeParryAndBlockGoToTheDefenceWindow_HTToTheDamageWindow() {
    OpenRoland();
    auto* dbp = test::Control<SpinEdit>(ToolWindow(Tool::Defence), "DBPSpinEdit");
    DoubleClick(Attributes(), Attributes()->model()->index(0, 6));  // Dodge
    QCOMPARE(dbp->Value(), 9);
    QVERIFY(ToolWindow(Tool::Defence)->isVisible());
    test::ScriptedDice dice(*app_->session, test::FacesFor3d6(10));
    ClickRollButton(Tool::Defence, "DefenceButton");
    QVERIFY2(LastInputs().startsWith(QStringLiteral("Roland: Dodge; ")), qPrintable(LastInputs()));

    QTreeWidgetItem* swung = Find(Weapons(), QStringLiteral("Swung"), 1);
    // The parry and the block sit in columns 4 and 5 of their weapon's row; each double-click
    // overwrites the defence value, going 9, then 10, then 11.
    DoubleClick(Weapons(), Weapons()->indexFromItem(swung, 4));  // its parry
    QCOMPARE(dbp->Value(), 10);
    QTreeWidgetItem* bash = Find(Weapons(), QStringLiteral("Bash"), 1);
    DoubleClick(Weapons(), Weapons()->indexFromItem(bash, 5));  // the shield's block
    QCOMPARE(dbp->Value(), 11);

    DoubleClick(Attributes(), Attributes()->model()->index(0, 3));  // HT
    QCOMPARE(test::Control<SpinEdit>(ToolWindow(Tool::Damage), "HTSpinEdit")->Value(), 12);
  }

  void contextMenuOffersTheContestSides() {
    OpenRoland();
    QTreeWidgetItem* shield = Find(Skills(), QStringLiteral("Shield (Buckler)"));
    const QPoint at = Skills()->visualItemRect(shield).center();
    // The context-menu signal is emitted at the shield's centre; QTRY_VERIFY then waits for the
    // entry's menu to show.
    emit Skills()->customContextMenuRequested(at);
    auto* menu = test::Control<QMenu>(Page(), "EntryPopupMenu");
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->actions().size(), 3);
    // The menu holds three actions; triggering the third puts the shield's 13 on the contest
    // window's second slider.
    menu->actions().at(2)->trigger();  // the right side
    menu->hide();
    QCOMPARE(Skill(Tool::Contest, "ContestTrackBar2"), 13);
    QVERIFY(ToolWindow(Tool::Contest)->isVisible());
  }

  void savedFileIsReadAgainKeepingThePage_aRemovedOneStaysMarkedMissing() {
    Write(Path("bjorn.gcs"), Roland().replace("Roland", "Bjorn"));
    OpenRoland();
    app_->session->Commands().OpenFiles({Path("bjorn.gcs")});
    auto* tabs = test::Control<QTabWidget>(Characters(), "CharacterTabs");
    QCOMPARE(tabs->count(), 2);
    // Opening a path that is already open adds no page: it shows that page and sets a message.
    app_->session->Commands().OpenFiles({Path("roland.gcs")});  // open already: its page is shown
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(!Message().isEmpty());
    // The filter is set before the file changes so the test can show it survives the reread.
    test::Control<QLineEdit>(Page(), "SkillFilterEdit")->setText(QStringLiteral("sword"));

    Write(Path("roland.gcs"), Roland(16));
    // The file is rewritten with level 16. The window reads it again by itself, and QTRY waits up
    // to 1000 ms for the new level to appear in column 1.
    QTRY_VERIFY_WITH_TIMEOUT(Find(Skills(), QStringLiteral("16"), 1) != nullptr, 1000);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(test::Control<QLineEdit>(Page(), "SkillFilterEdit")->text(), QStringLiteral("sword"));
    // The filter "sword" is still applied after the reread, so Stealth stays hidden.
    QVERIFY(Find(Skills(), QStringLiteral("Stealth"))->isHidden());

    QFile::remove(Path("roland.gcs"));
    // Once the file is removed, the tab text keeps the name but no longer reads plain "Roland",
    // and the page is kept with a missing notice.
    QTRY_VERIFY_WITH_TIMEOUT(
        tabs->tabText(0).contains(QStringLiteral("Roland")) && tabs->tabText(0) != QStringLiteral("Roland"),
        1000);
    QVERIFY(test::Control<QLabel>(Page(), "CharacterMissingLabel")->isVisible());
    QCOMPARE(tabs->count(), 2);  // still shown
  }

  void aFileThatFailsIsToldAndOpensNoPage() {
    // The text ends inside a string, so the JSON cannot be parsed: no path is kept, and the
    // message names the file.
    Write(Path("broken.gcs"), QByteArray("{\"version\": 5, \"profile\": {\"name\": \"Ro"));
    app_->session->Commands().OpenFiles({Path("broken.gcs")});
    QCOMPARE(Characters()->OpenPaths(), QStringList{});
    QVERIFY2(Message().contains(QStringLiteral("broken.gcs")), qPrintable(Message()));
  }

  // As in the Open dialog's file name field: the keys go to its list of completions.
  void lettersTypeIntoACompletionListOfTheWindow() {
    app_->session->Commands().ShowCharacters();
    // A line edit with a completer is put on the characters window, so the keys pass through that
    // window's handling.
    auto* field = new QLineEdit(Characters());
    auto* completer = new QCompleter(QStringList{QStringLiteral("chars"), QStringLiteral("cheese")}, field);
    field->setCompleter(completer);
    field->show();
    Characters()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Characters()));
    field->setFocus();
    QCOMPARE(QApplication::focusWidget(), field);
    QTest::keyClicks(field, QStringLiteral("c"));
    QTRY_VERIFY(completer->popup()->isVisible());
    // Keys typed into the shown completion list reach the field, giving "chx", and the main window
    // stays open.
    QTest::keyClicks(completer->popup(), QStringLiteral("hx"));
    QCOMPARE(field->text(), QStringLiteral("chx"));
    QVERIFY(app_->windows->Main()->isVisible());  // x did not exit
  }

  void filesOpenAtExitReopenAtStart() {
    OpenRoland();
    // The window's place is set before exit so the next start can be checked to restore it.
    Characters()->move(120, 140);
    test::Control<QAction>(app_->windows->Main(), "ExitMenuItem")->trigger();  // stores the settings
    // The windows are destroyed before the session they were built from is replaced; a new session
    // and new windows then act as the next start.
    app_->windows.reset();
    app_->session = test::MakeSession();
    app_->windows = std::make_unique<StartupWindows>(*app_->session);
    app_->windows->Main()->show();
    // QTRY_COMPARE gives the files time to reopen while the event loop runs.
    QTRY_COMPARE(Characters()->OpenPaths(), QStringList{Path("roland.gcs")});
    QVERIFY(Characters()->isVisible());
    QCOMPARE(Characters()->pos(), QPoint(120, 140));
  }
};

QTEST_MAIN(TestCharactersForm)
#include "test_characters_form.moc"
