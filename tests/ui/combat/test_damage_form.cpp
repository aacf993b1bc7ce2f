// The damage window: calculation lines, colours and notes of a roll, the location
// change, the attack window's location taken over on show, the picker, the editor
// button, quick mode and the empty or unreadable dice list.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>

#include "core/rules/attack_rules.h"
#include "support/scripted_dice.h"
#include "support/test_environment.h"
#include "textlib/text_library.h"
#include "ui/combat/damage_form.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/session.h"
#include "ui/shell/texts.h"
#include "ui/shell/tool_slots.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/spin_edit.h"

using namespace tavu;
using tavu::test::FacesFor3d6;
using tavu::test::ScriptedDice;

namespace {

// Lines of the test dice list, by row.
constexpr int kOneDie = 0;
// Row numbers of the "1d", "2d" and "3d" lines that init fills into the dice list.
constexpr int kTwoDice = 1;

QString Note(int location) { return test::BuiltText(LocationNoteText(location)); }
// The count follows the label's built text directly, with no separator added here.
QString Knockback(int count) { return test::BuiltText(10315) + QString::number(count); }
QString Excess(int points) { return test::BuiltText(10305) + QString::number(points); }

// The memo as it reads: heading, an empty line, then the notes.
QString Memo(const QString& notes) {
  // The expected text is written with \r\n and then converted to \n, the line ending toPlainText
  // returns.
  return QString(test::BuiltText(10304) + "\r\n\r\n" + notes)
      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// WindowText is the palette role a QLabel draws its text with, so this is the colour the number is
// shown in.
QColor LabelColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// The line of the memo, as it wraps on screen, on which a character of its text stands.
int ShownLine(QPlainTextEdit* memo, int position) {
  const QTextBlock block = memo->document()->findBlock(position);
  memo->document()->documentLayout()->blockBoundingRect(block);  // lays the block out
  const QTextLayout* layout = block.layout();
  // The block's first line number plus the wrapped line within the block gives the line on screen,
  // counted across the whole document.
  return block.firstLineNumber() + layout->lineForTextPosition(position - block.position()).lineNumber();
}

std::vector<std::int32_t> Faces(const QList<int>& dice, const QList<int>& htRolls) {
  // Damage dice come first, as given, then three faces for each HT roll, in the order the form
  // draws them.
  std::vector<std::int32_t> faces(dice.begin(), dice.end());
  for (const int roll : htRolls) {
    const std::vector<std::int32_t> three = FacesFor3d6(roll);
    faces.insert(faces.end(), three.begin(), three.end());
  }
  return faces;
}

}  // namespace

class TestDamageForm : public QObject {
  Q_OBJECT

  std::unique_ptr<test::StartedApp> app_;
  TDamageForm* form_ = nullptr;

  template <typename T>
  T* Child(const char* name) const {
    return test::Control<T>(form_, name);
  }
  QLabel* Number() const { return Child<QLabel>("DamageRollLabel"); }
  QLabel* Line() const { return Child<QLabel>("CalcStaticText"); }
  QPlainTextEdit* Notes() const { return Child<QPlainTextEdit>("DamageResultMemo"); }
  QListView* DiceList() const { return Child<QListView>("DiceListBox2"); }

  void SelectDiceLine(int row) {
    // Selects a row through the session's damage model, the model the list view shows.
    DiceList()->setCurrentIndex(app_->session->DiceLines().DamageModel()->index(row, 0));
  }

  // Opens the window with a 1d roll of 3 at the default settings.
  void Open() {
    // A single face, because the default line is 1d.
    ScriptedDice dice(*app_->session, {3});
    app_->session->Tools().Click(Tool::Damage);
    QVERIFY(form_->isVisible());
    QVERIFY(dice.AllDrawn());
  }

  void Set(int location, int type, int ht, int dr, bool flaming) {
    Child<QComboBox>("LocationComboBox2")->setCurrentIndex(location);
    Child<QComboBox>("DamageTypeComboBox")->setCurrentIndex(type);
    Child<SpinEdit>("HTSpinEdit")->SetValue(ht);
    Child<SpinEdit>("DRSpinEdit")->SetValue(dr);
    Child<QCheckBox>("FlamingIcyCheckBox")->setChecked(flaming);
  }

 private slots:
  void init() {
    app_ = std::make_unique<test::StartedApp>();
    // The lines are filled before the form is fetched, so the list has rows as soon as the form
    // first shows.
    app_->session->DiceLines().Fill(QStringLiteral("1d\r\n2d\r\n3d"));
    form_ = qobject_cast<TDamageForm*>(app_->windows->Window(Tool::Damage));
    QVERIFY(form_ != nullptr);
  }

  void cleanup() {
    // Cleared first because the form belongs to the app that is reset next.
    form_ = nullptr;
    app_.reset();
  }

  void created_withItsTextsListsAndLimits() {
    QCOMPARE(form_->windowTitle(), app_->session->Caption(11419));
    QCOMPARE(Child<QLabel>("LocationLabel2")->text(), app_->session->Text(11401));
    QCOMPARE(Child<QLabel>("DamageTypeLabel")->text(), app_->session->Text(11420));
    QCOMPARE(Child<QCheckBox>("FlamingIcyCheckBox")->text(), app_->session->Text(11423));
    QCOMPARE(Child<QLabel>("HTLabel")->text(), app_->session->Text(11424));
    QCOMPARE(Child<QLabel>("DRLabel")->text(), app_->session->Text(11425));
    auto* locations = Child<QComboBox>("LocationComboBox2");
    QCOMPARE(locations->count(), kHitLocationCount);
    QCOMPARE(locations->itemText(22), app_->session->Text(10422));
    QCOMPARE(locations->currentIndex(), 5);
    auto* types = Child<QComboBox>("DamageTypeComboBox");
    QCOMPARE(types->count(), 5);
    QCOMPARE(types->itemText(4), app_->session->Text(15004));
    QCOMPARE(types->currentIndex(), 0);
    auto* ht = Child<SpinEdit>("HTSpinEdit");
    auto* dr = Child<SpinEdit>("DRSpinEdit");
    // HT runs from 0 to 20 and starts at 10; DR runs from 0 to 100 and starts at 0.
    QCOMPARE(QList<int>({ht->Minimum(), ht->Maximum(), ht->Value()}), QList<int>({0, 20, 10}));
    QCOMPARE(QList<int>({dr->Minimum(), dr->Maximum(), dr->Value()}), QList<int>({0, 100, 0}));
    QVERIFY(!Child<QCheckBox>("FlamingIcyCheckBox")->isChecked());
    QVERIFY(form_->minimumWidth() >= 400 && form_->minimumHeight() >= 350);
    // The notes memo is exactly 152 pixels wide, which is the width the wrap check in roll depends
    // on.
    QCOMPARE(Notes()->width(), 152);
    for (const char* name : {"DamageButton", "EditButton", "DiceListBox2", "LocationComboBox2",
                             "DamageTypeComboBox", "FlamingIcyCheckBox", "HTSpinEdit", "DRSpinEdit"})
      QCOMPARE(Child<QWidget>(name)->cursor().shape(), Qt::PointingHandCursor);
  }

  void show_rollsTheFirstLineAndFocusesTheList() {
    Open();
    // A die of 3 at the default location 5 and type 0 gives 3 x 1.5 = 4.5, shown as 4.
    QCOMPARE(Line()->text(), QStringLiteral(" 3 x 1.5 = 4"));
    QCOMPARE(Number()->text(), QStringLiteral("4"));
    QCOMPARE(Notes()->toPlainText(), Memo(Note(5)));
    QCOMPARE(form_->focusWidget(), DiceList());
  }

  void roll_data() {
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("ht");
    QTest::addColumn<int>("dr");
    QTest::addColumn<bool>("flaming");
    QTest::addColumn<int>("diceLine");
    QTest::addColumn<QList<int>>("dice");
    QTest::addColumn<QList<int>>("htRolls");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("notes");
    using L = QList<int>;
    // Worked cases: (4+5-3) x 1.5 = 9. Flaming adds 2 after the multiply, giving 11. (6+6-2) x 2 =
    // 20 splits into 10 kept and 10 excess. 8 x 1 + 2 = 10 splits as 5 + 5. 3 - 5 = -2 is stopped,
    // draws no HT roll and takes the critical-failure colour. 5 - 5 = 0 still draws an HT roll of
    // 11. Location 16 with type 1 multiplies by 0. 5 x 1.5 = 7.5 is shown as 7. 6 x 2 = 12 at
    // location 13 draws four HT rolls.
    QTest::newRow("cutting through DR")
        << 5 << 0 << 10 << 3 << false << kTwoDice << L{4, 5} << L{} << " (9 - 3) x 1.5 = 9"
        << "9" << false << Note(5) + Knockback(1);
    QTest::newRow("flaming") << 5 << 0 << 10 << 3 << true << kTwoDice << L{4, 5} << L{}
                             << " (9 - 3) x 1.5 + 2 = 11"
                             << "11" << false << Note(5) + Knockback(1);
    QTest::newRow("capped impaling") << 5 << 1 << 10 << 2 << false << kTwoDice << L{6, 6} << L{}
                                     << " (12 - 2) x 2 = 10 + 10"
                                     << "10" << false << Note(5) + Excess(10);
    QTest::newRow("flaming then capped")
        << 2 << 2 << 10 << 0 << true << kTwoDice << L{4, 4} << L{} << " 8 x 1 + 2 = 5 + 5"
        << "5" << false << Note(2) + Knockback(1) + Excess(5) + test::BuiltText(10308);
    QTest::newRow("stopped by DR, no roll")
        << 0 << 0 << 10 << 5 << true << kOneDie << L{3} << L{} << " 3 - 5 = -2"
        << "-2" << true << Note(0);
    QTest::newRow("DR takes it all, still rolls HT")
        << 0 << 0 << 10 << 5 << false << kOneDie << L{5} << L{11} << " 5 - 5 = 0"
        << "0" << false << Note(0) + test::BuiltText(10306);
    QTest::newRow("no damage of that type")
        << 16 << 1 << 10 << 0 << false << kTwoDice << L{3, 4} << L{} << " 7 x 0 = 0"
        << "0" << false << Note(16);
    QTest::newRow("x1.5 drops the fraction")
        << 5 << 0 << 10 << 0 << false << kOneDie << L{5} << L{} << " 5 x 1.5 = 7"
        << "7" << false << Note(5);
    QTest::newRow("follow-up HT rolls")
        << 13 << 1 << 10 << 0 << false << kOneDie << L{6} << L{10, 10, 14, 3} << " 6 x 2 = 12"
        << "12" << false << Note(13) + test::BuiltText(10307);
  }

  void roll() {
    QFETCH(int, location);
    QFETCH(int, type);
    QFETCH(int, ht);
    QFETCH(int, dr);
    QFETCH(bool, flaming);
    QFETCH(int, diceLine);
    QFETCH(QList<int>, dice);
    QFETCH(QList<int>, htRolls);
    QFETCH(QString, line);
    QFETCH(QString, number);
    QFETCH(bool, stopped);
    QFETCH(QString, notes);
    Open();
    Set(location, type, ht, dr, flaming);
    SelectDiceLine(diceLine);
    // The damage dice and the HT faces are scripted together, and AllDrawn confirms the form used
    // every one of them.
    ScriptedDice scripted(*app_->session, Faces(dice, htRolls));
    Child<QPushButton>("DamageButton")->click();
    QVERIFY(scripted.AllDrawn());
    QCOMPARE(Line()->text(), line);
    QCOMPARE(Number()->text(), number);
    // Only a stopped row uses the critical-failure colour; every other row uses the normal one.
    QCOMPARE(LabelColour(Number()),
             ToQColor(ColourOf(app_->session->Colours(),
                               stopped ? ResultCategory::CriticalFailure : ResultCategory::Normal)));
    QCOMPARE(Notes()->toPlainText(), Memo(notes));
    QVERIFY(form_->isVisible());
    // The knockback's number wraps with its label, never onto a line of its own.
    const qsizetype knockback = Notes()->toPlainText().indexOf(test::BuiltText(10315).trimmed());
    if (knockback >= 0) {
      const auto colon = static_cast<int>(Notes()->toPlainText().indexOf(QLatin1Char(':'), knockback));
      // The character two past the colon that follows the knockback label must fall on the same
      // screen line as the colon.
      QCOMPARE(ShownLine(Notes(), colon + 2), ShownLine(Notes(), colon));
    }
  }

  void locationChange_showsTheNoteAloneAndKeepsTheRoll() {
    Open();
    // The empty script covers a location change that rolls no dice.
    ScriptedDice noDice(*app_->session, {});
    auto* locations = Child<QComboBox>("LocationComboBox2");
    locations->setFocus();
    QTest::keyClick(locations, Qt::Key_Down);
    QCOMPARE(locations->currentIndex(), 6);
    // After the change the memo holds only the new location's note, while the line and the number
    // keep the last roll.
    QCOMPARE(Notes()->toPlainText(), Memo(Note(6)));
    QCOMPARE(Line()->text(), QStringLiteral(" 3 x 1.5 = 4"));
    QCOMPARE(Number()->text(), QStringLiteral("4"));
  }

  void clickAndEnter_eachRollOnce() {
    Open();
    ScriptedDice dice(*app_->session, {2, 2});
    const QRect second = DiceList()->visualRect(app_->session->DiceLines().DamageModel()->index(kTwoDice, 0));
    QTest::mouseClick(DiceList()->viewport(), Qt::LeftButton, {}, second.center());
    // Clicking the 2d line rolls it once: (2+2) x 1.5 = 6.
    QCOMPARE(dice.Drawn(), std::size_t{2});
    QCOMPARE(Number()->text(), QStringLiteral("6"));
    dice.Add({1, 1});
    QTest::keyClick(DiceList(), Qt::Key_Return);
    // Return in the list rolls once more: (1+1) x 1.5 = 3.
    QCOMPARE(dice.Drawn(), std::size_t{4});
    QCOMPARE(Number()->text(), QStringLiteral("3"));
    dice.Add({5, 6});  // Enter in a field presses the default button
    QTest::keyClick(Child<SpinEdit>("DRSpinEdit"), Qt::Key_Enter);
    QVERIFY(dice.AllDrawn());
    // (5+6) x 1.5 = 16.5, shown as 16.
    QCOMPARE(Number()->text(), QStringLiteral("16"));
  }

  void diceListRefill_selectsTheFirstLine() {
    SelectDiceLine(kTwoDice);
    // Refilled without opening the form; the new fill leaves exactly one selected index, on row 0.
    app_->session->DiceLines().Fill(QStringLiteral("2d+1\r\n1d"));
    const QModelIndexList selected = DiceList()->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), 0);
  }

  // With no line to roll the window stays as it was and reports nothing.
  void emptyDiceList_rollsNothing() {
    Open();
    app_->session->DiceLines().Fill(QString());
    // Quick mode is on as well, to show that no report is made when there is nothing to roll.
    app_->session->Quick().SetOn(true);
    ScriptedDice noDice(*app_->session, {});
    Child<QPushButton>("DamageButton")->click();
    QTest::keyClick(DiceList(), Qt::Key_Return);
    QCOMPARE(Line()->text(), QStringLiteral(" 3 x 1.5 = 4"));
    QVERIFY(form_->isVisible());
    QVERIFY(!app_->windows->Quick()->isVisible());
  }

  void unreadableLine_isReportedAndRollsZero() {
    Open();
    // The empty middle line is the unreadable one.
    app_->session->DiceLines().Fill(QStringLiteral("1d\r\n\r\n2d"));
    SelectDiceLine(1);
    bool answered = false;
    // The zero-delay timer fires inside the message box's modal loop and accepts the box there, so
    // the click can return; answered shows the box appeared.
    QTimer::singleShot(0, this, [&answered] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        answered = true;
        box->accept();
      }
    });
    ScriptedDice noDice(*app_->session, {});
    Child<QPushButton>("DamageButton")->click();
    QVERIFY(answered);
    // An unreadable line rolls no dice and counts as 0.
    QCOMPARE(Line()->text(), QStringLiteral(" 0 = 0"));
    QCOMPARE(Number()->text(), QStringLiteral("0"));
  }

  void rightPress_opensThePickerWithoutNegatives() {
    Open();
    QList<SpinEdit*> targets;
    // Replaces the picker command so each call is recorded; every call must come from this form
    // and must refuse negatives.
    app_->session->Commands().showNumberPicker = ([&](QWidget* window, SpinEdit* control, bool negatives) {
      QCOMPARE(window, form_);
      QVERIFY(!negatives);
      targets << control;
    });
    auto* ht = Child<SpinEdit>("HTSpinEdit");
    auto* dr = Child<SpinEdit>("DRSpinEdit");
    ScriptedDice noDice(*app_->session, {});
    QTest::mouseClick(ht, Qt::LeftButton);
    // A right press on the HT control's inner line edit and one on the DR control each open the
    // picker once, in that order.
    QTest::mousePress(ht->findChild<QLineEdit*>(), Qt::RightButton);
    QTest::mousePress(dr, Qt::RightButton);
    QCOMPARE(targets, (QList<SpinEdit*>{ht, dr}));
  }

  void editButton_clicksTheEditDiceMenuItem() {
    int clicks = 0;
    // The edit button only forwards to the session's edit-dice command, exactly once per click.
    app_->session->Commands().clickEditDiceMenu = [&clicks] { ++clicks; };
    Child<QToolButton>("EditButton")->click();
    QCOMPARE(clicks, 1);
  }

  void show_takesOverTheAttackWindowsLocation() {
    auto* attackLocations =
        app_->windows->Window(Tool::Attack)->findChild<QComboBox*>(QStringLiteral("LocationComboBox"));
    QVERIFY(attackLocations != nullptr);
    // Row 18 is set in the attack window before the damage window is opened.
    attackLocations->setCurrentIndex(18);
    Open();
    QCOMPARE(Child<QComboBox>("LocationComboBox2")->currentIndex(), 18);
    // On show the damage window takes row 18 and rolls there: 3 x 3 = 9.
    QCOMPARE(Line()->text(), QStringLiteral(" 3 x 3 = 9"));
  }

  void show_keepsItsLocationWhenTheSourceHasNone() {
    int attackLocation = 16;
    // A separate form whose location source is this lambda, so the test controls what the attack
    // window would report.
    TDamageForm form(*app_->session, [&attackLocation] { return attackLocation; });
    auto* locations = form.findChild<QComboBox*>(QStringLiteral("LocationComboBox2"));
    ScriptedDice dice(*app_->session, {1});
    form.show();
    QCOMPARE(locations->currentIndex(), 16);
    form.hide();
    // Each show rolls one die, hence the added face.
    attackLocation = -1;  // nothing selected there: the window keeps its own
    dice.Add({1});
    form.show();
    QVERIFY(dice.AllDrawn());
    // The second show keeps row 16, because -1 is not applied.
    QCOMPARE(locations->currentIndex(), 16);
  }

  void quickMode_reportsAndHides() {
    Open();
    app_->session->Quick().SetOn(true);
    ScriptedDice dice(*app_->session, {4, 5});
    SelectDiceLine(kTwoDice);
    Child<QPushButton>("DamageButton")->click();
    QVERIFY(dice.AllDrawn());
    // The roll goes to the quick window, and the form hides with its toolbar button unchecked.
    QVERIFY(!form_->isVisible());
    QVERIFY(!app_->session->Tools().Of(Tool::Damage).button->isChecked());
    QVERIFY(app_->windows->Quick()->isVisible());
  }

  void showInQuickMode_isNotReported() {
    app_->session->Quick().SetOn(true);
    // Quick mode is on before showing, yet the opening roll is not reported.
    Open();
    QVERIFY(form_->isVisible());
    QVERIFY(!app_->windows->Quick()->isVisible());
  }
};

// Runs each private slot as a test, with init and cleanup around it.
QTEST_MAIN(TestDamageForm)
#include "test_damage_form.moc"
