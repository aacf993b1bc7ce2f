// The roll log window and its model: rows and colours (a pale one as a swatch beside
// readable text), the filter, copying, clearing after a question, saving as CSV (safe for
// spreadsheets) or plain text with write errors reported, the Result column taking the
// spare width, and the line about a log file that failed to load.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "core/colour_contrast.h"
#include "core/rolllog/roll_log_csv.h"
#include "support/modal_answer.h"
#include "support/test_environment.h"
#include "ui/rolllog/log_form.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/rolllog/roll_log_store.h"
#include "ui/rolllog/roll_log_texts.h"
#include "ui/shell/roll_record_qt.h"
#include "ui/shell/texts.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/readable_item_delegate.h"

using namespace tavu;

namespace {

// Gives each result category its own hue, 60 degrees apart at fixed saturation and value, so a
// test can tell which category coloured a cell. Category value 2, for example, gets hue 120.
QColor TestColour(ResultCategory category) {
  return QColor::fromHsv(static_cast<int>(category) * 60, 200, 200);
}

// Dates every record on one fixed day, so the time-only cell and the full-timestamp tooltip can
// both be compared with known strings. The empty sixth field is the calculation, and the category
// defaults to Normal.
RollRecord Row(const char* time, const char* tool, const char* inputs, const char* roll, const char* verdict,
               ResultCategory category = ResultCategory::Normal) {
  return RollRecord{std::string("2026-05-03 ") + time, tool, inputs, roll, verdict, "", category};
}

// Returns an empty string when the file cannot be opened, so the later startsWith and contains
// checks fail instead of reading a file that is not open.
QString ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class TestLogForm : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<RollLogModel> model_;
  std::unique_ptr<TLogForm> form_;
  // Created once with the test object and shared by every test in it. The save tests write
  // distinct names or subfolders inside it.
  QTemporaryDir dir_;

  template <typename T>
  T* Child(const char* name) const {
    // Finds a control under the form by its objectName.
    return test::Control<T>(form_.get(), name);
  }
  QTableView* View() const { return Child<QTableView>("LogView"); }
  QString Clipboard() const { return QGuiApplication::clipboard()->text(); }
  // Adds each row to the current selection as a whole row and keeps earlier picks. The order given
  // is therefore the order of selection, not the order of the log.
  void Select(std::initializer_list<int> rows) {
    for (const int row : rows)
      View()->selectionModel()->select(View()->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }

 private slots:
  void init() {
    // Every test starts from the same four rows: Success, CriticalFailure, Failure and a Normal
    // reaction. Row 1 is the critical miss that the colour and copy tests look for.
    model_ = std::make_unique<RollLogModel>(&TestColour, RollLogColumnTitles(test::BuiltTexts()));
    model_->AddRecord(Row("20:41:07", "Check", "Skill 12", "9", "Success (+3)", ResultCategory::Success));
    model_->AddRecord(Row("20:42:15", "Attack", "Skill 14, Torso (0)", "18", "Critical miss!",
                          ResultCategory::CriticalFailure));
    model_->AddRecord(Row("20:43:02", "Check", "Skill 9", "11", "Failure (-2)", ResultCategory::Failure));
    model_->AddRecord(Row("20:44:30", "Reaction", "+2", "12", "Good"));
    // The form gets a raw pointer to the model, so the model must outlive it.
    form_ = std::make_unique<TLogForm>(test::BuiltTexts(), model_.get());
    form_->show();
  }
  void cleanup() {
    // The form goes first because it holds a raw pointer to the model. Resetting the model first
    // would leave the form pointing at a freed model.
    form_.reset();
    model_.reset();
  }

  void window_isAResizableToolWindowWithItsTexts() {
    QCOMPARE(form_->objectName(), QStringLiteral("LogForm"));
    QVERIFY(form_->windowFlags().testFlag(Qt::Tool));
    // A minimum size that differs from the maximum means the window can be resized.
    QVERIFY(form_->minimumSize() != form_->maximumSize());
    QCOMPARE(form_->windowTitle(), CaptionOf(test::BuiltText(text::kRollLog)));
    QCOMPARE(form_->toolTip(), test::BuiltText(text::kRollLogCopyHint));
    // Keeps the tooltip comparison above from passing only because both sides are empty.
    QVERIFY(!test::BuiltText(text::kRollLogCopyHint).isEmpty());
    QCOMPARE(View()->model()->headerData(0, Qt::Horizontal).toString(),
             test::BuiltText(text::kRollLogFirstColumn));
    QCOMPARE(Child<QPushButton>("SaveAsButton")->text(), test::BuiltText(text::kRollLogSaveAs));
  }

  void model_showsTimeOfDayAndColoursTheVerdict() {
    // Row 1 is the Attack record. Its time cell shows only the clock part, while its tooltip keeps
    // the date.
    const QModelIndex time = model_->index(1, 0);
    const QModelIndex verdict = model_->index(1, RollLogModel::kVerdictColumn);
    QCOMPARE(time.data().toString(), QStringLiteral("20:42:15"));
    QCOMPARE(time.data(Qt::ToolTipRole).toString(), QStringLiteral("2026-05-03 20:42:15"));
    QCOMPARE(verdict.data(Qt::ForegroundRole).value<QColor>(), TestColour(ResultCategory::CriticalFailure));
    QCOMPARE(model_->index(0, RollLogModel::kVerdictColumn).data(Qt::ForegroundRole).value<QColor>(),
             TestColour(ResultCategory::Success));
    QVERIFY(!model_->index(1, 1).data(Qt::ForegroundRole).isValid());  // only the verdict is coloured
    // The verdict here contains a line break, which the cell shows as a single space, as the last
    // comparison checks.
    model_->AddRecord(
        MakeRollRecord({QStringLiteral("Contest"), QStringLiteral("Skill 12 / 14"), QStringLiteral("10 / 12"),
                        QStringLiteral("Both succeed\nDifference: 2"), QString(), ResultCategory::Normal},
                       QDateTime(QDate(2026, 5, 3), QTime(21, 5, 9))));
    const int last = model_->rowCount() - 1;
    QCOMPARE(model_->index(last, 0).data().toString(), QStringLiteral("21:05:09"));
    QCOMPARE(model_->index(last, RollLogModel::kVerdictColumn).data().toString(),
             QStringLiteral("Both succeed Difference: 2"));
  }

  // Rows come and go through the model's signals in a way views and proxies accept,
  // also when the full log drops its top row.
  void model_signalsEveryChangeSoundly() {
    // One tester watches the log model and the other watches the model the view shows after
    // filtering. Both stay active for the whole test, so any unsound signal fails it.
    QAbstractItemModelTester logTester(model_.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester shownTester(View()->model(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    // With a filter on, the shown model must follow removals at the top as well as appends.
    form_->FilterEditChange(QStringLiteral("check"));
    std::vector<RollRecord> full;
    // Only odd n get the tool Check, so the filter shows half of the replaced log, which the test
    // expects to be 5000 rows.
    for (std::size_t n = 0; n < RollLog::kCapacity; ++n)
      full.push_back(Row("20:00:00", n % 2 ? "Check" : "Roll", "", std::to_string(n).c_str(), ""));
    model_->ReplaceLog(std::move(full));
    QCOMPARE(View()->model()->rowCount(), 5000);
    // The log is already full, so this add drops record 0, whose roll is "0". The new first roll
    // is therefore "1". The new row is a Check, so one more row is shown.
    model_->AddRecord(Row("21:00:00", "Check", "", "new", ""));
    QCOMPARE(model_->rowCount(), static_cast<int>(RollLog::kCapacity));
    QCOMPARE(model_->Record(0).roll, std::string("1"));
    QCOMPARE(View()->model()->rowCount(), 5001);
    // This Roll row pushes out the record with roll "1". That record had an odd n and so was a
    // Check, so the shown count falls back while the last shown row stays "new".
    model_->AddRecord(Row("21:00:01", "Roll", "", "not shown", ""));
    QCOMPARE(View()->model()->rowCount(), 5000);  // the oldest "Check" dropped off the top
    QCOMPARE(View()->model()->index(4999, ColumnOf(RecordField::Roll)).data().toString(),
             QStringLiteral("new"));
    // Clearing must reach the filtered view too.
    model_->ClearLog();
    QCOMPARE(View()->model()->rowCount(), 0);
  }

  // The Result column takes what the others leave, never less than its own width; a
  // drag of another column gives it less, a narrow window a scroll bar.
  void resultColumn_takesTheSpareWidth() {
    constexpr int kResult = RollLogModel::kVerdictColumn;
    constexpr int kInputs = ColumnOf(RecordField::Inputs);
    QHeaderView* header = View()->horizontalHeader();
    const auto shownWidth = [&] { return header->length(); };
    // The Verdict entry of the saved width text is the Result column's least width: the floor it
    // never goes below.
    const int floor =
        form_->ColumnWidthsText().split(QLatin1Char(','))[static_cast<int>(RecordField::Verdict)].toInt();
    // At this width the other columns leave Result more than twice its floor.
    form_->resize(1400, 400);
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // Once layout settles, the header's total length equals the viewport width: no gap and no
    // scroll bar. QTRY waits for the resize to be processed.
    QTRY_COMPARE(shownWidth(), View()->viewport()->width());
    QVERIFY(View()->columnWidth(kResult) > 2 * floor);
    const int wide = View()->columnWidth(kResult);
    // Widening Inputs by 100 takes exactly 100 from Result, so the total still matches the
    // viewport.
    header->resizeSection(kInputs, View()->columnWidth(kInputs) + 100);
    QCOMPARE(View()->columnWidth(kResult), wide - 100);
    QCOMPARE(shownWidth(), View()->viewport()->width());
    // At the window's least width, Result shrinks to its floor and stops there. The header then
    // runs past the viewport, which means a scroll bar.
    form_->resize(form_->minimumWidth(), 400);
    QTRY_COMPARE(View()->columnWidth(kResult), floor);
    QVERIFY(shownWidth() > View()->viewport()->width());
  }

  // The widths go out as a text and come back from it; the Result column's is its least.
  void columnWidths_areKeptAsAText() {
    form_->resize(1400, 400);
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // Setting Tool, column 1, to 150 gives the saved text one known value to check.
    View()->horizontalHeader()->resizeSection(ColumnOf(RecordField::Tool), 150);
    const QString widths = form_->ColumnWidthsText();
    QCOMPARE(widths.split(QLatin1Char(',')).size(), kRecordFieldCount - 1);  // no Who column yet
    QCOMPARE(widths.split(QLatin1Char(','))[1], QStringLiteral("150"));

    // A second form on the same model starts from its own default widths, which are kept in
    // before.
    TLogForm again(test::BuiltTexts(), model_.get());
    const QString before = again.ColumnWidthsText();
    // Each bad text is refused as a whole and every width stays as it was. The four cases are:
    // empty, too few entries, an entry that is not a number, and a value beyond int.
    for (const char* damaged : {"", "1,2,3", "70,90,300,60,240,x", "99999999999,1,1,1,1,1"}) {
      again.SetColumnWidthsText(QString::fromLatin1(damaged));
      QCOMPARE(again.ColumnWidthsText(), before);
    }
    // A text that ColumnWidthsText produced goes back in and comes out unchanged.
    again.SetColumnWidthsText(widths);
    QCOMPARE(again.ColumnWidthsText(), widths);
  }

  // A result colour that cannot reach 4.5:1 on the rows is shown as a swatch of that
  // colour beside text that reads; a readable one is the text's own colour.
  void resultColour_tooPaleIsASwatch_data() {
    QTest::addColumn<QColor>("colour");
    // swatch says whether the colour is expected to miss 4.5:1 contrast against the row
    // backgrounds.
    QTest::addColumn<bool>("swatch");
    QTest::newRow("lime") << ToQColor(kLime) << true;
    QTest::newRow("yellow") << QColor(Qt::yellow) << true;
    QTest::newRow("white") << QColor(Qt::white) << true;
    QTest::newRow("navy") << ToQColor(kNavy) << false;
    QTest::newRow("green") << ToQColor(kGreen) << false;
  }
  void resultColour_tooPaleIsASwatch() {
    QFETCH(QColor, colour);
    QFETCH(bool, swatch);
    // In this model every category maps to the one colour under test. The model is separate from
    // the form's; only the form's delegate is borrowed.
    RollLogModel model([colour](ResultCategory) { return colour; }, RollLogColumnTitles(test::BuiltTexts()));
    model.AddRecord(
        Row("20:41:07", "Check", "Skill 12", "4", "Critical success!", ResultCategory::CriticalSuccess));
    // Two rows, so the loop sees both a plain row and an alternate row.
    model.AddRecord(Row("20:41:08", "Check", "Skill 12", "5", "Success (+7)", ResultCategory::Success));
    const auto* delegate = qobject_cast<ReadableItemDelegate*>(View()->itemDelegate());
    QVERIFY(delegate != nullptr);
    for (int row = 0; row < model.rowCount(); ++row) {
      QStyleOptionViewItem option;
      option.initFrom(View());
      if (row % 2 == 1) option.features |= QStyleOptionViewItem::Alternate;
      // Odd rows are drawn on AlternateBase, so that colour is the surface for the contrast check.
      const QColor surface = View()->palette().color(row % 2 == 1 ? QPalette::AlternateBase : QPalette::Base);
      // The index comes from the standalone model, so the delegate decides from the colour under
      // test and not from the form's rows.
      delegate->initStyleOption(&option, model.index(row, RollLogModel::kVerdictColumn));
      QCOMPARE(option.backgroundBrush.style(), Qt::NoBrush);  // no plate behind the text
      // Whatever the colour, the text as drawn must read on its row's surface.
      QVERIFY(ReadsOn(FromQColor(option.palette.color(QPalette::Text)), FromQColor(surface)));
      QCOMPARE(option.features.testFlag(QStyleOptionViewItem::HasDecoration), swatch);
      // A readable colour goes straight onto the text, with no swatch.
      if (!swatch) {
        QCOMPARE(option.palette.color(QPalette::Text), colour);
        continue;
      }
      // The swatch is an icon in the colour under test. Its centre pixel is checked, and the icon
      // must be shorter than a line of text.
      const QImage image = option.icon.pixmap(option.decorationSize).toImage();
      QCOMPARE(image.pixelColor(image.rect().center()), colour);
      QVERIFY(option.decorationSize.height() < option.fontMetrics.height());
    }
  }

  void filter_narrowsTheRowsAndCopyTakesWhatIsShown() {
    // The text is typed key by key, as a user would. The match ignores case: "CHECK" finds the two
    // Check rows while the model keeps all four.
    QTest::keyClicks(Child<QLineEdit>("FilterEdit"), QStringLiteral("CHECK"));
    QCOMPARE(View()->model()->rowCount(), 2);
    QCOMPARE(model_->rowCount(), 4);
    Child<QPushButton>("CopyButton")->click();
    // Copy takes only the shown rows, tab-separated in column order. Each ends with a tab before
    // the empty sixth field, then a newline.
    QCOMPARE(Clipboard(), QStringLiteral("20:41:07\tCheck\tSkill 12\t9\tSuccess (+3)\t\n"
                                         "20:43:02\tCheck\tSkill 9\t11\tFailure (-2)\t\n"));
    // setText drives the filter just like typing. A filter that matches nothing leaves nothing to
    // copy, so the button is disabled.
    Child<QLineEdit>("FilterEdit")->setText(QStringLiteral("parry"));
    QCOMPARE(View()->model()->rowCount(), 0);
    QVERIFY(!Child<QPushButton>("CopyButton")->isEnabled());
    Child<QLineEdit>("FilterEdit")->clear();
    QCOMPARE(View()->model()->rowCount(), 4);
  }

  void copy_takesTheSelectedRowsInLogOrder() {
    // Rows are selected in reverse, 3 then 1, yet the clipboard lists row 1 first, in log order.
    Select({3, 1});
    Child<QPushButton>("CopyButton")->click();
    QCOMPARE(Clipboard(), QStringLiteral("20:42:15\tAttack\tSkill 14, Torso (0)\t18\tCritical miss!\t\n"
                                         "20:44:30\tReaction\t+2\t12\tGood\t\n"));
    View()->clearSelection();
    // With nothing selected, the menu item copies every shown row, giving four lines.
    Child<QAction>("CopyMenuItem")->trigger();
    QCOMPARE(Clipboard().count(QLatin1Char('\n')), 4);
  }

  void newRows_areScrolledIntoView() {
    // Visual rectangles only mean something once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // True when the last shown row's first cell lies wholly inside the viewport.
    auto newestInView = [this] {
      const QModelIndex newest = View()->model()->index(View()->model()->rowCount() - 1, 0);
      return View()->viewport()->rect().contains(View()->visualRect(newest));
    };
    // 200 rows overflow the view, so the newest can only be visible if the view scrolled to it.
    for (int n = 0; n < 200; ++n)
      model_->AddRecord(Row("21:00:00", "Roll", "3 dice", std::to_string(n).c_str(), ""));
    QTRY_VERIFY(newestInView());
    // Rows added while the window is closed are there, newest in view, when it opens.
    form_->hide();
    // 4 + 200 + 100 makes 304 rows, so index 303 is the last one added while the window was
    // hidden.
    for (int n = 0; n < 100; ++n) model_->AddRecord(Row("21:00:00", "Roll", "3 dice", "closed", ""));
    form_->show();
    QCOMPARE(View()->model()->rowCount(), 304);
    QCOMPARE(View()->model()->index(303, ColumnOf(RecordField::Roll)).data().toString(),
             QStringLiteral("closed"));
    // Checked straight after show, with no waiting, so the scroll must already be in place when
    // the window appears.
    QVERIFY(newestInView());
  }

  void clear_asksFirst() {
    // The answer is arranged before the click because the question box is modal and would block
    // the click from returning.
    test::AnswerModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
    Child<QPushButton>("ClearButton")->click();
    QCOMPARE(model_->rowCount(), 4);
    QString question;
    // The second answer records the question text before pressing Yes.
    test::AnswerModal<QMessageBox>([&question](QMessageBox* box) {
      question = box->text();
      box->button(QMessageBox::Yes)->click();
    });
    Child<QPushButton>("ClearButton")->click();
    QCOMPARE(model_->rowCount(), 0);
    // The question names how many rows will go, 4 here.
    QVERIFY(question.contains(QStringLiteral("4")));
    // An empty log leaves nothing to clear, so the button is disabled.
    QVERIFY(!Child<QPushButton>("ClearButton")->isEnabled());
  }

  void saveAs_writesTheChosenFileType_data() {
    // typed is the name entered, fileType the text id of the chosen filter, and written the file
    // expected on disk.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("fileType");
    QTest::addColumn<QString>("written");
    QTest::newRow("CSV by its type") << QStringLiteral("evening") << text::kRollLogCsvFilter
                                     << QStringLiteral("evening.csv");
    QTest::newRow("plain text by its type")
        << QStringLiteral("evening") << text::kRollLogPlainFilter << QStringLiteral("evening.txt");
    // A suffix typed in the name wins over the filter, so choosing CSV with notes.txt still writes
    // plain text.
    QTest::newRow("a typed suffix decides")
        << QStringLiteral("notes.txt") << text::kRollLogCsvFilter << QStringLiteral("notes.txt");
  }
  void saveAs_writesTheChosenFileType() {
    QFETCH(QString, typed);
    QFETCH(int, fileType);
    QFETCH(QString, written);
    // Each data row writes into a subfolder named after its tag, so one row's file cannot satisfy
    // another row's check.
    const QString folder = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    // Fills in the dialog and accepts it when it opens modally from the click below.
    test::AnswerModal<QFileDialog>([&](QFileDialog* dialog) {
      dialog->setDirectory(folder);
      dialog->selectNameFilter(test::BuiltText(fileType));
      dialog->selectFile(typed);
      static_cast<QDialog*>(dialog)->accept();  // QFileDialog keeps its override protected
    });
    Child<QPushButton>("SaveAsButton")->click();
    const QString text = ReadFile(folder + QLatin1Char('/') + written);
    const std::string titlesLine = test::BuiltText(text::kRollLogFirstColumn).toStdString();
    // The suffix of the file written decides which format's checks apply.
    if (written.endsWith(QStringLiteral(".csv"))) {
      const CsvLabels labels = SavedCsvLabels(test::BuiltTexts());
      // The CSV opens with its header labels, joined by commas.
      QVERIFY(text.startsWith(QString::fromStdString(labels.header[0] + "," + labels.header[1] + ",")));
      // The critical miss row has its verdict, then the empty calculation field, then its
      // category's label.
      QVERIFY(
          text.contains(QStringLiteral(",Critical miss!,,") + QString::fromStdString(labels.categories[4])));
      // Five CRLF line ends: the header plus the four rows.
      QCOMPARE(text.count(QStringLiteral("\r\n")), 5);
    } else {
      // Plain text starts with the first column's title and a space, keeps the full date and time,
      // and contains no tabs.
      QVERIFY(text.startsWith(test::BuiltText(text::kRollLogFirstColumn) + QLatin1Char(' ')));
      QVERIFY(text.contains(QStringLiteral("2026-05-03 20:42:15")));
      QVERIFY(!text.contains(QLatin1Char('\t')));
    }
  }

  void saveAs_reportsAWriteErrorAndKeepsTheLog() {
    // A folder that is really a file: no program can write below it.
    const QString notAFolder = dir_.filePath(QStringLiteral("not-a-folder"));
    // Puts an empty file where a folder would be, so writing rolls.csv beneath it fails.
    QFile blocker(notAFolder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = notAFolder + QStringLiteral("/rolls.csv");
    QString message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Keeps the error box's text and icon, then closes it.
    test::AnswerModal<QMessageBox>([&](QMessageBox* box) {
      message = box->text();
      icon = box->icon();
      box->accept();
    });
    QVERIFY(!form_->SaveLogAs(path));
    // The message gives the path with native separators.
    QVERIFY(message.contains(QDir::toNativeSeparators(path)));
    QVERIFY(message.length() > path.length() + 30);  // the reason follows the file
    QCOMPARE(icon, QMessageBox::Critical);
    // A failed save leaves the log and the Save As button as they were.
    QCOMPARE(model_->rowCount(), 4);
    QVERIFY(Child<QPushButton>("SaveAsButton")->isEnabled());
  }

  void saveAs_csvNeutralisesFormulas() {
    // The inputs start with an equals sign, and the roll and verdict with a minus. A spreadsheet
    // could read any of these as a formula.
    model_->AddRecord(Row("20:45:00", "Other dice", "=HYPERLINK(\"x\")", "-1", "-1"));
    const QString path = dir_.filePath(QStringLiteral("formulas.csv"));
    QVERIFY(form_->SaveLogAs(path));
    // Each such cell gains a leading apostrophe. The cell holding quotes is also wrapped in
    // quotes, with its inner quotes doubled.
    QVERIFY(ReadFile(path).contains(QStringLiteral(",\"'=HYPERLINK(\"\"x\"\")\",'-1,'-1,")));
  }

  void damagedFileAtStart_opensTheLogWithItsMessage() {
    QString path;
    // Loading at start-up is expected to log this warning. ignoreMessage keeps it from failing the
    // test as unexpected output.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be loaded")));
    // Writes a file at the default log path whose content the start-up load rejects.
    test::StartedApp app([&path](Session&) {
      path = RollLogStore::DefaultFilePath();
      QDir().mkpath(QFileInfo(path).absolutePath());
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("Name,Score\r\n");
    });
    TLogForm* log = app.windows->Log();
    // Start-up opens the log window by itself so the message is seen.
    QVERIFY(log->isVisible());
    const auto* line = test::Control<QLabel>(log, "FileMessageLabel");
    QVERIFY(line->isVisible());
    // Plain text format keeps the path from being read as markup.
    QCOMPARE(line->textFormat(), Qt::PlainText);
    QVERIFY(line->text().contains(QDir::toNativeSeparators(path)));
    // The line names both the original file and its .damaged counterpart, and that counterpart
    // must exist on disk.
    QVERIFY(line->text().contains(QDir::toNativeSeparators(path + QStringLiteral(".damaged"))));
    QVERIFY(QFile::exists(path + QStringLiteral(".damaged")));
  }
};

// Runs every private slot of the class as a test, calling init before each one and cleanup after
// it.
QTEST_MAIN(TestLogForm)
#include "core/text_ids.h"
#include "test_log_form.moc"
