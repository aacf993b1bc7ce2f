// Exit while the roll log's file could not take the session's rows asks first, in a box
// of the log window's own: Save as… keeps them in a file of the user's and ends, Exit
// anyway ends without them, Cancel stays with the rows still in the log.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/tavu_application.h"
#include "support/modal_answer.h"
#include "support/read_only_folder.h"
#include "support/test_environment.h"
#include "ui/rolllog/log_form.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/rolllog/roll_log_store.h"
#include "ui/shell/main_form.h"

using namespace tavu;

class TestExitWithUnsavedRows : public QObject {
  Q_OBJECT

 private slots:
  void exit_asksWhatBecomesOfTheRows_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Save as…") << QStringLiteral("SaveAsButton") << true;
    QTest::newRow("Exit anyway") << QStringLiteral("ExitAnywayButton") << true;
    QTest::newRow("Cancel") << QStringLiteral("CancelButton") << false;
  }
  // Each row builds its own started app, so the read-only folder and the added record never reach
  // another row.
  void exit_asksWhatBecomesOfTheRows() {
    QFETCH(QString, answer);
    QFETCH(bool, ends);
    test::StartedApp app;
    RollLogStore* store = app.windows->LogStore();
    // The log file's folder is created and then made read-only, so the store cannot write the
    // session's rows and Exit has to ask.
    const QString folder = QFileInfo(store->FilePath()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    test::ReadOnlyFolder readOnly(folder);
    // Without a folder that refuses writes there would be no rows at risk, and the question would
    // never be asked.
    if (!readOnly.Refuses()) QSKIP("no way to make a folder read-only here");
    // One record, so exactly one row is at risk and each answer is checked against a row count of
    // 1.
    app.windows->LogModel()->AddRecord(
        RollRecord{"20:41:07", "Check", "Skill 12", "9", "Success (+3)", "", ResultCategory::Success});
    TMainForm* main = app.windows->Main();
    main->show();

    QTemporaryDir elsewhere;
    const QString chosen = elsewhere.filePath(QStringLiteral("evening.csv"));
    QString question;
    QWidget* boxParent = nullptr;
    // The handler runs when the question box opens: it records the box's text and parent before
    // clicking; for Save as, the file dialog's handler is registered before that click so it is
    // ready when the dialog opens.
    test::AnswerModal<QMessageBox>([&](QMessageBox* box) {
      question = box->text();
      boxParent = box->parentWidget();
      if (answer == QLatin1String("SaveAsButton"))
        test::AnswerModal<QFileDialog>([&chosen](QFileDialog* dialog) {
          dialog->selectFile(chosen);
          static_cast<QDialog*>(dialog)->accept();  // public in QDialog
        });
      box->findChild<QPushButton*>(answer)->click();
    });
    // The failing write logs this warning; declaring it expected keeps it from being reported as
    // an unexpected message, and the test fails if it never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write the roll log")));
    // close() returns false when the user cancels, so it must equal whether the program ends.
    QCOMPARE(main->close(), ends);

    QVERIFY(question.contains(QDir::toNativeSeparators(store->FilePath())));
    QCOMPARE(boxParent, static_cast<QWidget*>(app.windows->Log()));
    QCOMPARE(main->isVisible(), !ends);
    // Rows stay at risk only after Cancel, and no answer removes the row from the model.
    QCOMPARE(store->RowsAtRisk(), !ends);
    QCOMPARE(app.windows->LogModel()->rowCount(), 1);
    if (answer == QLatin1String("SaveAsButton")) {
      QFile saved(chosen);
      QVERIFY(saved.open(QIODevice::ReadOnly));
      QVERIFY(saved.readAll().contains("Success (+3)"));
    }
  }
};

int main(int argc, char** argv) {
  TavuApplication app(argc, argv);
  TestExitWithUnsavedRows test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "test_exit_with_unsaved_rows.moc"
