// The settings store: first start, exit, restart, damaged values and the typed reads.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStringListModel>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include "app/startup_windows.h"
#include "core/colour_settings.h"
#include "core/engine/dice_expression.h"
#include "core/rolllog/roll_record.h"
#include "support/test_environment.h"
#include "ui/rolllog/log_form.h"
#include "ui/shell/main_form.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/session.h"
#include "ui/shell/settings_store.h"

using namespace tavu;

namespace {

// Keys of the Preferences section that an exit must write; the garbage test writes junk under
// every one of them except Dice.
const QStringList kPreferenceValues{
    "Dice",         "CaptionColor",         "NormalColor", "SuccessColor", "CriticalSuccessColor",
    "FailureColor", "CriticalFailureColor", "QuickMode",   "ShowIcons",    "ShowCaptions",
    "VerticalMode"};
// Window sections that an exit must fill with each of the five placement keys below, so an exit
// writes 55 placement values in all.
const QStringList kWindowSections{"MainForm",     "RollForm",   "CheckForm",   "ContestForm",
                                  "OtherForm",    "AttackForm", "DefenceForm", "DamageForm",
                                  "ReactionForm", "QuickForm",  "LogForm"};
const QStringList kPlacementValues{"Visible", "Top", "Left", "Height", "Width"};

using Run = test::ProgramRun;

// Each call starts a new run in whatever config is current; because it is returned by unique_ptr,
// the test ends a run by leaving its scope or by resetting it, and can then start again over the
// same file.
std::unique_ptr<Run> Start() { return std::make_unique<Run>(); }

// Writes the given bytes as the whole settings file before a start. The folder must be made first
// because QFile does not create missing directories. A failing QVERIFY returns only from this
// helper, and the calling test goes on.
void WriteRaw(const test::TemporaryConfig& config, const QByteArray& ini) {
  QDir().mkpath(config.Path() + QStringLiteral("/Tavu"));
  QFile file(config.SettingsFile());
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(ini);
}

// Reads through a new INI-format QSettings on the file, so it sees what is on disk; a missing key
// comes back as an empty string.
QString Raw(const test::TemporaryConfig& config, const QString& key) {
  return QSettings(config.SettingsFile(), QSettings::IniFormat).value(key).toString();
}

}  // namespace

class TestSettingsStore : public QObject {
  Q_OBJECT

 private slots:
  // Releases a run kept in windows_, so a storedSizes row that fails before its own reset does not
  // leave its windows alive into the next test.
  void cleanup() { windows_.reset(); }

  void firstStartStoresDiceAndExitStoresEverything() {
    test::TemporaryConfig config;
    auto windows = Start();
    // A first start creates the file even though nothing has been exited yet.
    QVERIFY(QFile::exists(config.SettingsFile()));
    QCOMPARE(Raw(config, "Preferences/Dice"), QString::fromStdString(std::string(kDefaultDiceList)));
    // The default dice list yields twelve lines in the model.
    QCOMPARE(windows->session->DiceLines().Model()->rowCount(), 12);
    // A start writes the dice list only, so no display switch is stored yet.
    QVERIFY(!QSettings(config.SettingsFile(), QSettings::IniFormat).contains("Preferences/ShowIcons"));

    // Triggering the Exit action is what writes every preference and every window's placement.
    windows->Main()->findChild<QAction*>(QStringLiteral("ExitMenuItem"))->trigger();
    QSettings stored(config.SettingsFile(), QSettings::IniFormat);
    for (const QString& name : kPreferenceValues)
      QVERIFY2(stored.contains("Preferences/" + name), qPrintable(name));
    for (const QString& section : kWindowSections) {
      for (const QString& name : kPlacementValues) {
        QVERIFY2(stored.contains(section + '/' + name), qPrintable(section + '/' + name));
      }
    }
    // Switches are written as the text 1 or 0, not as words.
    QCOMPARE(stored.value("Preferences/ShowIcons").toString(), QStringLiteral("1"));
    QCOMPARE(stored.value("Preferences/QuickMode").toString(), QStringLiteral("0"));
    QCOMPARE(stored.value("MainForm/Visible").toString(), QStringLiteral("1"));
    QCOMPARE(stored.value("CheckForm/Visible").toString(), QStringLiteral("0"));
    QCOMPARE(stored.value("LogForm/Visible").toString(), QStringLiteral("0"));
    QCOMPARE(stored.value("Preferences/CaptionColor").toInt(), 8388608);
    // The same left as the default position that the garbage and off-screen tests expect (221,
    // 233).
    QCOMPARE(stored.value("MainForm/Left").toInt(), 221);
  }

  void restartRestoresWhatWasLeft() {
    test::TemporaryConfig config;
    QSize attackSize;
    QString logColumns;
    const QRect logPlace(420, 300, 700, 260);
    {
      auto windows = Start();
      TMainForm* main = windows->Main();
      main->move(300, 310);
      // Clicking the tool's button opens its window and leaves the button checked; both are
      // expected after restart.
      windows->session->Tools().Of(Tool::Check).button->click();
      windows->session->Tools().Of(Tool::Check).window->move(500, 200);
      QWidget* attack = windows->session->Tools().Of(Tool::Attack).window;
      attack->resize(attack->size() + QSize(37, 23));  // sized but closed
      attackSize = attack->size();
      // Opens the log window so that it is open at exit.
      main->findChild<QAction*>(QStringLiteral("RollLogMenuItem"))->trigger();
      windows->Log()->move(logPlace.topLeft());
      windows->Log()->resize(logPlace.size());
      // Only the Tool column is widened; the full width text is captured afterwards to compare
      // after restart.
      windows->Log()
          ->findChild<QTableView*>(QStringLiteral("LogView"))
          ->setColumnWidth(ColumnOf(RecordField::Tool), 150);
      logColumns = windows->Log()->ColumnWidthsText();
      windows->Quick()->ShowResult(QString(), "3", QString(), "log");
      // The quick window is resized before it is closed by switching quick mode, so its height is
      // stored.
      windows->Quick()->resize(TQuickForm::kWidth, 250);
      // Each click flips a switch from its default: quick mode goes on, vertical mode goes on,
      // captions go off.
      main->QuickModeMenuItemClick();
      main->VerticalModeMenuItemClick();
      main->ShowCaptionsMenuItemClick();
      // Set directly in the session with no menu, the colour is still written at exit.
      windows->session->Colours().SuccessColor = 0x00AA00;
      main->ExitMenuItemClick();
    }

    // The second start reads what the first run's exit wrote in the same config.
    auto windows = Start();
    TMainForm* main = windows->Main();
    QCOMPARE(main->pos(), QPoint(300, 310));
    QVERIFY(windows->session->Tools().Of(Tool::Check).window->isVisible());
    QVERIFY(windows->session->Tools().Of(Tool::Check).button->isChecked());
    QCOMPARE(windows->session->Tools().Of(Tool::Check).window->pos(), QPoint(500, 200));
    QVERIFY(!windows->session->Tools().Of(Tool::Attack).window->isVisible());
    QCOMPARE(windows->session->Tools().Of(Tool::Attack).window->size(), attackSize);
    QVERIFY(!windows->Quick()->isVisible());  // never reopened
    QVERIFY(windows->Log()->isVisible());     // open at exit, so open again
    QCOMPARE(windows->Log()->pos(), logPlace.topLeft());
    QCOMPARE(windows->Log()->size(), logPlace.size());
    QCOMPARE(windows->Log()->ColumnWidthsText(), logColumns);
    // Pins the Tool column as the second entry in the width text, after column 0's own width.
    QVERIFY(logColumns.startsWith(QString::number(windows->Log()->findChild<QTableView*>()->columnWidth(0)) +
                                  QStringLiteral(",150,")));
    QCOMPARE(windows->Quick()->height(), 250);
    // Both heights are checked: the stored 250 is applied, while RememberedHeight stays 329 and is
    // not replaced by that resize.
    QCOMPARE(windows->Quick()->RememberedHeight(), 329);
    QVERIFY(windows->session->Quick().On());
    QVERIFY(main->findChild<QAction*>(QStringLiteral("QuickModeMenuItem"))->isChecked());
    QVERIFY(main->VerticalMode());
    QVERIFY(!main->ShowCaptions());
    QVERIFY(main->ShowIcons());
    // Toolbar hints were never touched, so they keep their default of on.
    QVERIFY(main->ToolbarHintsShown());
    QCOMPARE(windows->session->Colours().SuccessColor, ColourValue{0x00AA00});
  }

  // A start writes the store only when the dice list is missing or stored otherwise: any
  // write would rewrite the whole file, without its comment line.
  void startWritesOnlyWhatIsMissing_data() {
    QTest::addColumn<QByteArray>("dice");
    QTest::addColumn<bool>("written");
    // Escapes the line breaks as the INI text of a quoted value, so this row holds the default
    // list exactly as stored.
    const QByteArray list = QByteArray(kDefaultDiceList.data(), kDefaultDiceList.size())
                                .replace("\r", "\\r")
                                .replace("\n", "\\n");
    // A stored default list must not count as missing, or every start would rewrite the file.
    QTest::newRow("the default list as it is") << "Dice=\"" + list + "\"\n" << false;
    QTest::newRow("a list of its own") << QByteArray("Dice=\"2d+1\\r\\n3d\"\n") << false;
    QTest::newRow("no list") << QByteArray() << true;
  }
  void startWritesOnlyWhatIsMissing() {
    QFETCH(QByteArray, dice);
    QFETCH(bool, written);
    test::TemporaryConfig config;
    // The leading comment line is lost on any rewrite, so a byte comparison after start shows
    // whether the store was written.
    const QByteArray ini =
        "; left as it is\n[Preferences]\n" + dice + "ShowIcons=0\n[CheckForm]\nVisible=1\n";
    WriteRaw(config, ini);
    auto windows = Start();
    // The CheckForm section is honoured in every row, whether or not Dice was present.
    QVERIFY(windows->session->Tools().Window(Tool::Check)->isVisible());
    QFile file(config.SettingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll() != ini, written);
    // In every row a dice list is present after the start.
    QCOMPARE(Raw(config, "Preferences/Dice").isEmpty(), false);
  }

  // A configuration folder named outside ASCII, as under a Windows user folder such as
  // C:\Users\Jérôme: the settings are written there and read back.
  void configFolderOutsideAscii_storesAndRestores() {
    // The config path has a non-ASCII subfolder, using both Latin and Cyrillic letters.
    test::TemporaryConfig config(QString::fromUtf8("Jérôme/Настройки"));
    {
      auto windows = Start();
      windows->Main()->move(300, 310);
      windows->Main()->ExitMenuItemClick();
    }
    QVERIFY(QFile::exists(config.SettingsFile()));
    auto windows = Start();
    QCOMPARE(windows->Main()->pos(), QPoint(300, 310));
  }

  void garbageEverywhereStartsOnDefaults() {
    test::TemporaryConfig config;
    QByteArray ini = "[Preferences]\n";
    for (const QString& name : kPreferenceValues) {
      // Dice is left out so that this test is not about the dice list.
      if (name != "Dice") ini += name.toUtf8() + "=junk\n";
    }
    for (const QString& section : kWindowSections) {
      ini += "[" + section.toUtf8() + "]\n";
      for (const QString& name : kPlacementValues) ini += name.toUtf8() + "=x1\n";
    }
    // Adds a LogForm ColumnWidths value with one non-number entry among numbers.
    ini += "[LogForm]\nColumnWidths=70,x,300\n";
    WriteRaw(config, ini);
    auto windows = Start();
    TMainForm* main = windows->Main();
    // Unreadable Left and Top give the default position (221, 233).
    QCOMPARE(main->pos(), QPoint(221, 233));
    QVERIFY(main->ShowIcons() && main->ShowCaptions() && !main->VerticalMode());
    QVERIFY(!windows->session->Quick().On());
    QCOMPARE(windows->session->Colours().CaptionColor, kNavy);
    QCOMPARE(windows->session->Colours().CriticalFailureColor, kRed);
    // Visible=x1 opens no tool window.
    for (const ToolInfo& info : kTools) QVERIFY(!windows->session->Tools().Of(info.tool).window->isVisible());
    // The quick window falls back to its fixed width and a height of 329.
    QCOMPARE(windows->Quick()->size(), QSize(TQuickForm::kWidth, 329));
    QVERIFY(!windows->Log()->isVisible());
  }

  void windowBeyondEveryScreenComesBack() {
    test::TemporaryConfig config;
    WriteRaw(config,
             "[MainForm]\nLeft=-6000\nTop=-4000\n[CheckForm]\nLeft=20000\nTop=50\nVisible=1\n"
             "[RollForm]\nLeft=40\nTop=60\n");
    auto windows = Start();
    // A main window placed wholly off every screen falls back to the default position.
    QCOMPARE(windows->Main()->pos(), QPoint(221, 233));
    // The tool window is only required to overlap the primary screen; its exact position is not
    // pinned.
    QVERIFY(QGuiApplication::primaryScreen()->geometry().intersects(
        windows->session->Tools().Of(Tool::Check).window->frameGeometry()));
    QVERIFY(windows->session->Tools().Of(Tool::Check).window->isVisible());
    // A place that is on screen is taken exactly as stored.
    QCOMPARE(windows->session->Tools().Of(Tool::Roll).window->pos(), QPoint(40, 60));
  }

  void unreachablePlacesAreNotTaken_data() {
    QTest::addColumn<QByteArray>("place");
    QTest::addColumn<bool>("taken");
    // The rows are built from the primary screen's work area, so they follow the machine running
    // the test.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto at = [](int left, int top) {
      return "Left=" + QByteArray::number(left) + "\nTop=" + QByteArray::number(top);
    };
    QTest::newRow("largest integers") << at(2147483647, 2147483647) << false;
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int, and negating
    // it would not give an int either.
    QTest::newRow("smallest integers") << at(-2147483647 - 1, -2147483647 - 1) << false;
    // Only about ten pixels of the window would be inside the right edge.
    QTest::newRow("a sliver at the right") << at(area.right() - 10, area.top() + 50) << false;
    // A window whose top lies 40 pixels above the work area is refused even though most of it
    // would show.
    QTest::newRow("strip above the top") << at(area.left() + 50, area.top() - 40) << false;
    // Off by 300 at the left but still showing a strip, this place is accepted.
    QTest::newRow("partly off at the left, strip showing") << at(area.left() - 300, area.top() + 50) << true;
  }
  void unreachablePlacesAreNotTaken() {
    QFETCH(QByteArray, place);
    QFETCH(bool, taken);
    test::TemporaryConfig config;
    // Gives the main window and a visible DamageForm the same place, to check both kinds of
    // window.
    WriteRaw(config, "[MainForm]\n" + place + "\n[DamageForm]\n" + place + "\nVisible=1\n");
    auto windows = Start();
    QSettings stored(config.SettingsFile(), QSettings::IniFormat);
    // Read back from the file after the start, so the expected point is the stored number as the
    // store parses it.
    const QPoint storedPlace(stored.value("MainForm/Left").toInt(), stored.value("MainForm/Top").toInt());
    QCOMPARE(windows->Main()->pos(), taken ? storedPlace : QPoint(221, 233));
    QWidget* damage = windows->session->Tools().Window(Tool::Damage);
    QVERIFY(damage->isVisible());
    // The damage window opens in every row, but it sits at the stored point only when the place is
    // taken.
    QCOMPARE(damage->pos() == storedPlace, taken);
  }

  // Every window whose size is restored, each with huge, tiny and damaged sizes.
  void storedSizesStayWithinTheScreen_data() {
    QTest::addColumn<QByteArray>("size");
    QTest::addColumn<QString>("expected");
    // Huge sizes are cut to the work area and to each window's maximum.
    QTest::newRow("huge") << QByteArray("Width=2000000000\nHeight=2000000000") << "work area";
    QTest::newRow("tiny") << QByteArray("Width=1\nHeight=1") << "minimum";
    QTest::newRow("negative") << QByteArray("Width=-2000000000\nHeight=-5") << "minimum";
    // Values that are not integers are ignored, and the size after a start with nothing stored
    // applies.
    QTest::newRow("wrong kind") << QByteArray("Width=wide\nHeight=1.5") << "design";
  }
  void storedSizesStayWithinTheScreen() {
    QFETCH(QByteArray, size);
    QFETCH(QString, expected);
    test::TemporaryConfig config;
    QList<QSize> design;
    // A start over an empty config records each window's design size; the list order matches the
    // later restored list because both come from SizeRestoredWindows.
    for (const QWidget* window : SizeRestoredWindows(Start())) design << window->size();
    // Ends that run before writing; WriteRaw then replaces the whole file, including the dice the
    // start wrote.
    windows_.reset();

    QByteArray ini;
    for (const char* section : {"OtherForm", "AttackForm", "DamageForm", "ReactionForm", "QuickForm"}) {
      ini += QByteArray("[") + section + "]\n" + size + "\n";
    }
    WriteRaw(config, ini);
    const QList<QWidget*> restored = SizeRestoredWindows(Start());
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (int i = 0; i < restored.size(); ++i) {
      const QWidget* window = restored[i];
      // boundedTo takes the smaller of each dimension: with a work area of 1920x1040 and a maximum
      // of 800x16777215, the expected size is 800x1040.
      const QSize wanted = expected == "design"    ? design[i]
                           : expected == "minimum" ? window->minimumSize()
                                                   : area.boundedTo(window->maximumSize());
      const QString shown =
          QStringLiteral("%1: %2x%3").arg(window->objectName()).arg(window->width()).arg(window->height());
      QVERIFY2(window->size() == wanted, qPrintable(shown));
    }
    // Ends the run inside the test; cleanup covers the case where a check returned early.
    windows_.reset();
  }

  void diceLinesSplitOnAnyLineBreak() {
    test::TemporaryConfig config;
    // One line ends in \n and one in \r\n; the trailing break adds no empty line.
    WriteRaw(config, "[Preferences]\nDice=\"2d+1\\n3d\\r\\n\"\n");
    auto windows = Start();
    QCOMPARE(windows->session->DiceLines().Model()->stringList(), QStringList({"2d+1", "3d"}));
    // The start keeps the stored text as it was, mixed breaks included.
    QCOMPARE(Raw(config, "Preferences/Dice"), QStringLiteral("2d+1\n3d\r\n"));
  }

  void iconsAndCaptionsBothStoredOff() {
    test::TemporaryConfig config;
    WriteRaw(config, "[Preferences]\nShowIcons=0\nShowCaptions=0\n");
    auto windows = Start();
    TMainForm* main = windows->Main();
    QVERIFY(!main->ShowIcons() && !main->ShowCaptions());
    // With icons off, the tool buttons carry no icon.
    QVERIFY(windows->session->Tools().Of(Tool::Roll).button->icon().isNull());
    // Icons can be switched back on from the state where both are off.
    main->ShowIconsMenuItemClick();
    QVERIFY(main->ShowIcons());
  }

  // Switches typed into Tavu.ini by hand as words read as meant; they are still written
  // as 1 and 0.
  void booleanWords_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("on");
    QTest::newRow("true") << QStringLiteral("true") << true;
    QTest::newRow("TRUE") << QStringLiteral("TRUE") << true;
    QTest::newRow("Yes") << QStringLiteral("Yes") << true;
    QTest::newRow("false") << QStringLiteral("false") << false;
    // Surrounding spaces are ignored, and case does not matter in any row.
    QTest::newRow("No with spaces") << QStringLiteral(" No ") << false;
    QTest::newRow("fAlSe") << QStringLiteral("fAlSe") << false;
  }
  void booleanWords() {
    QFETCH(QString, line);
    QFETCH(bool, on);
    test::TemporaryConfig config;
    // The same word goes to a switch that defaults to on and to one that defaults to off, so the
    // default cannot produce both results.
    WriteRaw(config, "[Preferences]\nShowIcons=" + line.toUtf8() + "\nVerticalMode=" + line.toUtf8() + "\n");
    auto windows = Start();
    TMainForm* main = windows->Main();
    QCOMPARE(main->ShowIcons(), on);     // read as on by default
    QCOMPARE(main->VerticalMode(), on);  // read as off by default
    // A separate store handle writes the switch; sync flushes it to disk before the raw read
    // below.
    auto store = OpenSettingsStore();
    WriteSetting(*store, Setting::ShowIcons, on ? 1 : 0);
    store->sync();
    QCOMPARE(QSettings(config.SettingsFile(), QSettings::IniFormat).value("Preferences/ShowIcons").toString(),
             on ? QStringLiteral("1") : QStringLiteral("0"));
  }

  void typedReads_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("integer");
    QTest::addColumn<bool>("boolean");
    QTest::newRow("number") << QVariant(1) << 1 << true;
    // 2 to the 40th does not fit an int, so the integer read falls back to 77.
    QTest::newRow("number beyond an int") << QVariant(qlonglong(1) << 40) << 77 << true;
    QTest::newRow("text one") << QVariant(QStringLiteral("1")) << 1 << true;
    // Only a readable zero reads as false; any other readable integer is true, and unreadable
    // values give the default true.
    QTest::newRow("text zero") << QVariant(QStringLiteral("0")) << 0 << false;
    QTest::newRow("negative text") << QVariant(QStringLiteral("-12")) << -12 << true;
    QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << 77 << true;
    // An empty string counts as unreadable.
    QTest::newRow("empty") << QVariant(QString()) << 77 << true;
    QTest::newRow("too large") << QVariant(QStringLiteral("99999999999")) << 77 << true;
    QTest::newRow("missing") << QVariant() << 77 << true;
  }
  void typedReads() {
    QFETCH(QVariant, stored);
    QFETCH(int, integer);
    QFETCH(bool, boolean);
    test::TemporaryConfig config;
    auto store = OpenSettingsStore();
    // Nothing is written for the missing row.
    if (stored.isValid()) store->setValue("Section/Value", stored);
    // The rows expecting 77 are the ones with a stored value that cannot be read, and only those
    // warn; the missing row does not.
    if (stored.isValid() && integer == 77) {
      // A stored value that cannot be read is named in the settings log, at each read.
      const QRegularExpression warning(QStringLiteral("^The setting Section/Value holds"));
      // Registered twice, once for ReadInteger and once for ReadBoolean. QTest fails if an ignored
      // message never arrives, so exactly those two warnings are required.
      QTest::ignoreMessage(QtWarningMsg, warning);
      QTest::ignoreMessage(QtWarningMsg, warning);
    }
    QCOMPARE(ReadInteger(*store, "Section", "Value", 77), integer);
    QCOMPARE(ReadBoolean(*store, "Section", "Value", true), boolean);
  }

 private:
  // Keeps the started windows alive and lists those whose size is restored.
  QList<QWidget*> SizeRestoredWindows(std::unique_ptr<Run> windows) {
    // Holding the run in the member keeps its widgets alive after return; a run already held is
    // destroyed when it is replaced.
    windows_ = std::move(windows);
    QList<QWidget*> list;
    for (const ToolInfo& info : kTools) {
      if (info.sizeRestored) list << windows_->session->Tools().Window(info.tool);
    }
    // The quick window always comes last, after the tool windows whose size is restored.
    return list << windows_->Quick();
  }

  std::unique_ptr<Run> windows_;
};

QTEST_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
