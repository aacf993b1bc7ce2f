// Keeping the roll log across runs: written whole and read back, written while rows
// come in, a damaged or foreign file set aside with a warning, a large file read only
// for its newest rows, and a write error that leaves everything as it was.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "core/rolllog/roll_log_csv.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/rolllog/roll_log_store.h"

using namespace tavu;
using namespace std::chrono_literals;

namespace {

RollRecord Row(std::size_t n, std::string verdict = "Success (+3)") {
  return RollRecord{"2026-05-03 20:41:07",  "Check", "Skill 12", std::to_string(n), std::move(verdict), "",
                    ResultCategory::Success};
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class TestRollLogStore : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<RollLogModel> model_;
  std::unique_ptr<RollLogStore> store_;
  QString Path() const { return dir_->filePath(QStringLiteral("data/rolls.csv")); }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    model_ = std::make_unique<RollLogModel>(nullptr, QStringList());
    store_ = std::make_unique<RollLogStore>(model_.get(), Path());
  }
  void cleanup() {
    store_.reset();
    model_.reset();
    dir_.reset();
  }

  void save_thenLoadGivesTheSameRows() {
    model_->AddRecord(Row(7, "Hit, \"hard\"\nthen more"));
    model_->AddRecord(Row(9));
    QVERIFY(store_->Save());  // creates its folder
    QVERIFY(!store_->HasUnsavedChanges());
    RollLogModel again(nullptr, QStringList());
    RollLogStore reader(&again, Path());
    reader.Load();
    QCOMPARE(again.rowCount(), 2);
    QVERIFY(again.Record(0) == model_->Record(0));
    QVERIFY(!reader.HasUnsavedChanges());  // rows read are not new rows
  }

  void rowsComingIn_areWrittenSoon() {
    store_->SetSaveInterval(20ms);
    model_->AddRecord(Row(1));
    QVERIFY(store_->HasUnsavedChanges());
    QTRY_VERIFY(QFile::exists(Path()));
    QVERIFY(!store_->HasUnsavedChanges());
    model_->ClearLog();  // a cleared log is kept cleared
    QTRY_COMPARE(ReadFile(Path()), QByteArray::fromStdString(WriteRollCsv(RollLog(), StoredCsvLabels())));
  }

  void damagedFile_isSetAsideAndTheLogStartsEmpty_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("foreign") << QByteArray("[General]\nkey=value\n");
    QTest::newRow("broken quote") << QByteArray(
        "Time,Tool,Inputs,Roll,Result,Calculation,Category\r\n"
        "2026-05-03 20:00:00,Roll,,7,\"Succ");
  }
  void damagedFile_isSetAsideAndTheLogStartsEmpty() {
    QFETCH(QByteArray, bytes);
    QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("data"))));
    WriteFile(Path(), bytes);
    WriteFile(store_->DamagedFilePath(), "an older damaged file");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged.*set aside")));
    store_->Load();
    QCOMPARE(model_->rowCount(), 0);
    QVERIFY(!QFile::exists(Path()));
    QCOMPARE(ReadFile(store_->DamagedFilePath()), bytes);
    model_->AddRecord(Row(1));  // and the log goes on
    QVERIFY(store_->Save());
    QCOMPARE(ReadRollCsv(ReadFile(Path()).toStdString(), 10).records.size(), std::size_t{1});
  }

  void largeFile_givesItsNewestRows() {
    RollLog big;
    const std::string longVerdict(1000, 'x');
    std::string csv = WriteRollCsv(big, StoredCsvLabels());
    const std::size_t rows = RollLog::kCapacity + 2000;
    for (std::size_t n = 0; n < rows; ++n) {
      RollLog one;
      one.Append(Row(n, longVerdict));
      const std::string written = WriteRollCsv(one, StoredCsvLabels());
      csv += written.substr(written.find("\r\n") + 2);
    }
    QVERIFY(csv.size() > 10 * 1024 * 1024);
    QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("data"))));
    WriteFile(Path(), QByteArray::fromStdString(csv));
    store_->Load();
    QCOMPARE(model_->rowCount(), static_cast<int>(RollLog::kCapacity));
    QCOMPARE(model_->Record(0).roll, std::string("2000"));
    QCOMPARE(model_->Record(model_->rowCount() - 1).roll, std::to_string(rows - 1));
  }

  void writeError_keepsTheRowsForTheNextTry() {
    const QString notAFolder = dir_->filePath(QStringLiteral("not-a-folder"));
    WriteFile(notAFolder, "x");
    RollLogStore blocked(model_.get(), notAFolder + QStringLiteral("/rolls.csv"));
    model_->AddRecord(Row(1));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write the roll log")));
    QVERIFY(!blocked.Save());
    QVERIFY(blocked.HasUnsavedChanges());
    QCOMPARE(model_->rowCount(), 1);
  }
};

QTEST_GUILESS_MAIN(TestRollLogStore)
#include "test_roll_log_store.moc"
