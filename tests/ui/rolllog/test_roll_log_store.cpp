// Keeping the roll log across runs: written whole and read back, written while rows
// come in, every file that fails to load kept and told, a large file read only for its
// newest rows, the leftovers of an interrupted save removed, a write error that leaves
// everything as it was, is told and is tried again until it succeeds, rows no file took
// kept in a fallback file, and one store at a time writing a file.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/rolllog/roll_log_csv.h"
#include "core/rolllog/roll_log_file_report.h"
#include "core/text_ids.h"
#include "support/read_only_folder.h"
#include "support/test_environment.h"
#include "textlib/text_format.h"
#include "ui/rolllog/roll_log_files.h"
#include "ui/rolllog/roll_log_model.h"
#include "ui/rolllog/roll_log_store.h"

using namespace tavu;
using namespace std::chrono_literals;

namespace {

// Builds a row whose roll field is the number n, so tests can tell rows apart and check their
// order by roll alone; the verdict can be swapped for text that needs CSV quoting.
RollRecord Row(std::size_t n, std::string verdict = "Success (+3)") {
  return RollRecord{"2026-05-03 20:41:07",  "Check", "Skill 12", std::to_string(n), std::move(verdict), "",
                    ResultCategory::Success};
}

// An unopenable or missing file reads as empty bytes instead of failing, so comparisons against it
// simply fail to match.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return only from this helper on failure; the failure is still recorded, but
// the calling test carries on.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// Anything that does not read back as Sound counts as zero rows, so a damaged, missing or empty
// file all give 0 here.
std::size_t RowsIn(const QString& path) {
  const RollCsvRead read = ReadRollCsv(ReadFile(path).toStdString(), 100);
  return read.state == CsvReadState::Sound ? read.records.size() : 0;
}

// Rolls "1", "2" and "3"; serves both as file content to load and as the rows expected after
// loading.
RollLog ThreeRows() {
  RollLog log;
  for (std::size_t n = 1; n <= 3; ++n) log.Append(Row(n));
  return log;
}

// The file system with faults on demand: a read error, a rename or a write refused.
class FaultyFiles : public RollLogFiles {
 public:
  // Plain public flags, so a test can still flip them after the store has taken ownership of this
  // object.
  bool failRead = false;
  bool failMove = false;
  bool failWrite = false;

  // With failRead set, every path reads as Unreadable carrying a fixed error text that the load
  // message is expected to repeat.
  Contents Read(const QString& path, qint64 maxBytes) const override {
    if (!failRead) return RollLogFiles::Read(path, maxBytes);
    return {Found::Unreadable, {}, QStringLiteral("Input/output error")};
  }
  // Returns the refusal text without moving anything, so a damaged file stays where it was;
  // otherwise the real move runs.
  QString Move(const QString& from, const QString& to) const override {
    return failMove ? QStringLiteral("Permission denied") : RollLogFiles::Move(from, to);
  }
  // Returns the refusal text without writing, leaving the file as it was; otherwise the real write
  // runs.
  QString Write(const QString& path, const QByteArray& bytes) const override {
    return failWrite ? QStringLiteral("No space left on device") : RollLogFiles::Write(path, bytes);
  }
};

}  // namespace

// Each test starts from a fresh temporary folder, an empty model and a store on that model, built
// by init.
class TestRollLogStore : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<RollLogModel> model_;
  std::unique_ptr<RollLogStore> store_;
  // Loaded once for the test object and used to turn load and save reports into the user's message
  // text.
  std::unique_ptr<TextLibrary> texts_ = test::LoadBuiltTextLibrary();
  // The file sits in a "data" subfolder that does not exist until a save or a test creates it.
  QString Path() const { return dir_->filePath(QStringLiteral("data/rolls.csv")); }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    model_ = std::make_unique<RollLogModel>(nullptr, QStringList());
    // Tests that need faults or other settings replace this store with their own.
    store_ = std::make_unique<RollLogStore>(model_.get(), Path());
  }
  void cleanup() {
    // The store was handed a raw pointer to the model, so it is destroyed first; the folder and
    // its files go last.
    store_.reset();
    model_.reset();
    dir_.reset();
  }

  void save_thenLoadGivesTheSameRows() {
    // A quote, a comma and a line break in one field, so the round trip exercises CSV quoting.
    model_->AddRecord(Row(7, "Hit, \"hard\"\nthen more"));
    model_->AddRecord(Row(9));
    QVERIFY(store_->Save());  // creates its folder
    QVERIFY(!store_->HasUnsavedChanges());
    RollLogModel again(nullptr, QStringList());
    RollLogStore reader(&again, Path());
    reader.Load();
    QCOMPARE(again.rowCount(), 2);
    // The first record must come back field for field, including the quoted and multi-line
    // verdict.
    QVERIFY(again.Record(0) == model_->Record(0));
    QVERIFY(!reader.HasUnsavedChanges());  // rows read are not new rows
  }

  void rowsComingIn_areWrittenSoon() {
    // A short interval lets QTRY's default timeout see a save that no explicit Save call
    // triggered.
    store_->SetSaveInterval(20ms);
    model_->AddRecord(Row(1));
    QVERIFY(store_->HasUnsavedChanges());
    QTRY_VERIFY(QFile::exists(Path()));
    QVERIFY(!store_->HasUnsavedChanges());
    model_->ClearLog();  // a cleared log is kept cleared
    // Clearing is saved too: the file ends up holding exactly what an empty log writes, the labels
    // and no rows.
    QTRY_COMPARE(ReadFile(Path()), QByteArray::fromStdString(WriteRollCsv(RollLog(), StoredCsvLabels())));
  }

  // Every way the file can fail to load. Nothing the user had is lost: the file is set
  // aside unchanged under a free damaged name (earlier ones stay), or, when that fails,
  // left in place and never written; the sound rows before damage stay in the log; the
  // message names the file and where it went.
  void failedLoad_losesNothingAndSaysWhat_data() {
    // The trouble value is a LogFileTrouble stored as int; rowsKept counts leading ThreeRows
    // expected in the model; moveFails makes setting the file aside fail.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("trouble");
    QTest::addColumn<int>("rowsKept");
    QTest::addColumn<bool>("moveFails");
    const auto row = [](const char* name, const char* setup, LogFileTrouble trouble, int kept, bool fails) {
      QTest::newRow(name) << QString::fromLatin1(setup) << static_cast<int>(trouble) << kept << fails;
    };
    row("unreadable", "sound, unreadable", LogFileTrouble::Unreadable, 0, false);
    row("unreadable, cannot be set aside", "sound, unreadable", LogFileTrouble::Unreadable, 0, true);
    row("a pipe", "fifo", LogFileTrouble::NotRegular, 0, false);
    row("a link to an endless device", "zero link", LogFileTrouble::NotRegular, 0, false);
    row("a folder", "folder", LogFileTrouble::NotRegular, 0, false);
    row("larger than the bound", "sparse", LogFileTrouble::TooLarge, 0, false);
    row("another program's file", "foreign", LogFileTrouble::NotARollLog, 0, false);
    row("one bad last row", "bad last row", LogFileTrouble::DamagedTail, 3, false);
    row("a huge field", "huge field", LogFileTrouble::DamagedTail, 3, false);
    row("cut short", "cut short", LogFileTrouble::DamagedTail, 3, false);
    row("damaged, cannot be set aside", "bad last row", LogFileTrouble::DamagedTail, 3, true);
    row("earlier damaged files", "bad last row, two damaged", LogFileTrouble::DamagedTail, 3, false);
  }
  void failedLoad_losesNothingAndSaysWhat() {
    QFETCH(QString, setup);
    QFETCH(int, trouble);
    QFETCH(int, rowsKept);
    QFETCH(bool, moveFails);
    QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("data"))));
    auto files = std::make_unique<FaultyFiles>();
    // In the "sound, unreadable" cases the file on disk is sound; only the faulty Read makes it
    // unreadable.
    files->failRead = setup.contains(QStringLiteral("unreadable"));
    files->failMove = moveFails;
    store_ = std::make_unique<RollLogStore>(model_.get(), Path(), nullptr, std::move(files));
    // Starts as three sound rows; the branches below replace or extend it, and it is what the
    // set-aside file must still contain.
    QByteArray bytes = QByteArray::fromStdString(WriteRollCsv(ThreeRows(), StoredCsvLabels()));
    if (setup == QStringLiteral("fifo")) {
      // A named pipe at the file's path; reading it would wait for a writer, so it must be
      // rejected as not a regular file.
      QCOMPARE(mkfifo(QFile::encodeName(Path()).constData(), 0600), 0);
    } else if (setup == QStringLiteral("zero link")) {
      // A link to /dev/zero, whose reading would never end.
      QVERIFY(QFile::link(QStringLiteral("/dev/zero"), Path()));
    } else if (setup == QStringLiteral("folder")) {
      QVERIFY(QDir().mkpath(Path()));
    } else if (setup == QStringLiteral("sparse")) {
      // Resizing to one byte past the bound makes a large file without writing its bytes.
      QFile sparse(Path());
      QVERIFY(sparse.open(QIODevice::WriteOnly));
      QVERIFY(sparse.resize(static_cast<qint64>(kMaxRollCsvBytes) + 1));
    } else {
      if (setup == QStringLiteral("foreign")) bytes = "[General]\nkey=value\n";
      // Three sound rows and then one bad row, so the three are kept and the tail counts as
      // damaged.
      if (setup.startsWith(QStringLiteral("bad last row"))) bytes += "20:01,Roll,,8,,,purple\r\n";
      if (setup == QStringLiteral("huge field"))
        bytes += "20:01,Roll," + QByteArray(10 * 1024 * 1024, 'x') + ",8,,,normal\r\n";
      // An opening quote that never closes, as a save cut off mid-field would leave.
      if (setup == QStringLiteral("cut short")) bytes += "20:01,Roll,\"Skill 1";
      WriteFile(Path(), bytes);
    }
    const bool twoDamaged = setup.endsWith(QStringLiteral("two damaged"));
    if (twoDamaged) {
      // With damaged names 1 and 2 taken, setting aside must use name 3 and leave both untouched.
      WriteFile(store_->DamagedFilePath(1), "the first");
      WriteFile(store_->DamagedFilePath(2), "the second");
    }
    // Records what kind of thing sits at the path before loading, to check it was moved or left
    // unchanged in kind and size.
    const QFileInfo info(Path());
    const struct {
      bool isDir, isSymLink, isFile;
      qint64 size;
    } before{info.isDir(), info.isSymLink(), info.isFile(), info.size()};
    // Also fails the test if Load does not log this warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be loaded")));
    store_->Load();

    const LogFileReport& report = store_->LoadReport();
    QCOMPARE(static_cast<int>(report.trouble), trouble);
    QCOMPARE(model_->rowCount(), rowsKept);
    for (int i = 0; i < rowsKept; ++i)
      QVERIFY(model_->Record(i) == ThreeRows().At(static_cast<std::size_t>(i)));
    // Where the file went, unchanged, and what the message says.
    const QString kept = moveFails ? Path() : store_->DamagedFilePath(twoDamaged ? 3 : 1);
    QCOMPARE(QString::fromStdString(report.setAsideAs),
             moveFails ? QString() : QDir::toNativeSeparators(kept));
    QCOMPARE(QFileInfo(kept).isDir(), before.isDir);
    QCOMPARE(QFileInfo(kept).isSymLink(), before.isSymLink);
    // Sizes are compared only for regular files reached without a link.
    if (before.isFile && !before.isSymLink) QCOMPARE(QFileInfo(kept).size(), before.size);
    // Contents are compared only below 1 MiB, which leaves out the sparse and huge-field files.
    if (before.isFile && before.size < 1024 * 1024) QCOMPARE(ReadFile(kept), bytes);
    if (twoDamaged) {
      QCOMPARE(ReadFile(store_->DamagedFilePath(1)), QByteArray("the first"));
      QCOMPARE(ReadFile(store_->DamagedFilePath(2)), QByteArray("the second"));
    }
    // The message is built from both reports, as the user would see it.
    const QString message = QString::fromStdString(LogFileMessage(*texts_, report, store_->SaveReport()));
    QVERIFY(message.contains(QDir::toNativeSeparators(Path())));
    if (moveFails) {
      QVERIFY(message.contains(QStringLiteral("Permission denied")));
    } else {
      QVERIFY(message.contains(QDir::toNativeSeparators(kept)));
    }
    if (setup.contains(QStringLiteral("unreadable")))
      QVERIFY(message.contains(QStringLiteral("Input/output error")));

    // The log goes on: to a new file, or, when the old one stayed, to none.
    model_->AddRecord(Row(99));
    // Save succeeds only when the old file went aside; a file left in place is never written over.
    QCOMPARE(store_->Save(), !moveFails);
    if (moveFails) {
      // The file that could not be moved still holds exactly its old bytes.
      QCOMPARE(ReadFile(Path()), bytes);
    } else {
      const RollCsvRead written = ReadRollCsv(ReadFile(Path()).toStdString(), 100);
      QCOMPARE(written.state, CsvReadState::Sound);
      // The kept rows plus the row just added.
      QCOMPARE(written.records.size(), static_cast<std::size_t>(rowsKept + 1));
    }
  }

  void keptRows_areWrittenWithoutANewRow() {
    QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("data"))));
    // A trailing stray quote damages the tail; the three rows before it are kept.
    WriteFile(Path(), QByteArray::fromStdString(WriteRollCsv(ThreeRows(), StoredCsvLabels())) + "\"");
    store_->SetSaveInterval(20ms);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be loaded")));
    store_->Load();
    // No row is added, yet the timer still writes the kept rows, so the damaged tail is replaced
    // by a sound three-row file.
    QTRY_COMPARE(ReadRollCsv(ReadFile(Path()).toStdString(), 10).records.size(), std::size_t{3});
  }

  void interruptedSave_leavesNothingAtNextStart() {
    QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("data"))));
    const QByteArray csv = QByteArray::fromStdString(WriteRollCsv(ThreeRows(), StoredCsvLabels()));
    WriteFile(Path(), csv);
    // The first 40 bytes of a save, left under the temporary name as an interrupted save would
    // leave them.
    WriteFile(RollLogFiles::TemporaryPath(Path()), csv.left(40));
    store_->Load();
    QVERIFY(!QFile::exists(RollLogFiles::TemporaryPath(Path())));
    QCOMPARE(model_->rowCount(), 3);
    // Removing the leftover is not reported as trouble.
    QVERIFY(!store_->LoadReport().Troubled());
    // Beside the file, only the lock this store holds.
    QCOMPARE(QDir(dir_->filePath(QStringLiteral("data"))).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("rolls.csv"), QStringLiteral("rolls.csv.lock")}));
  }

  void failedSave_isToldAndClearedByTheNext() {
    auto files = std::make_unique<FaultyFiles>();
    // A raw pointer kept so the fault can be lifted after the store owns the object; valid while
    // store_ lives.
    FaultyFiles* faults = files.get();
    faults->failWrite = true;
    store_ = std::make_unique<RollLogStore>(model_.get(), Path(), nullptr, std::move(files));
    // Counts ReportChanged emissions: one when the save fails, one when the next save clears the
    // failure.
    QSignalSpy told(store_.get(), &RollLogStore::ReportChanged);
    model_->AddRecord(Row(1));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write the roll log")));
    QVERIFY(!store_->Save());
    // After a failed write the rows still count as unsaved, so the next save tries them again.
    QVERIFY(store_->HasUnsavedChanges());
    QCOMPARE(told.count(), 1);
    const QString message =
        QString::fromStdString(LogFileMessage(*texts_, store_->LoadReport(), store_->SaveReport()));
    QVERIFY(message.contains(QStringLiteral("No space left on device")));
    QVERIFY(message.contains(QDir::toNativeSeparators(Path())));
    faults->failWrite = false;
    QVERIFY(store_->Save());
    QCOMPARE(told.count(), 2);
    // After a successful save there is nothing left to tell.
    QVERIFY(LogFileMessage(*texts_, store_->LoadReport(), store_->SaveReport()).empty());
  }

  // A read-only folder, then a writable one: the failed save is tried again on its own,
  // each pause twice the last up to the longest, and the row reaches the file.
  void failedSave_isTriedAgainUntilItSucceeds() {
    const QString folder = dir_->filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(folder));
    // Retry pauses start at 10ms and double up to 40ms: 10, then 20, then 40, and then stay at 40.
    store_->SetRetryDelays(10ms, 40ms);
    store_->SetSaveInterval(10ms);
    auto readOnly = std::make_unique<test::ReadOnlyFolder>(folder);
    // Skipped where the folder cannot be made to refuse writes.
    if (!readOnly->Refuses()) QSKIP("no way to make a folder read-only here");
    model_->AddRecord(Row(1));
    QTRY_VERIFY(store_->SaveReport().Failed());
    QTRY_COMPARE(store_->NextRetry(), 40ms);
    QVERIFY(!QFile::exists(Path()));
    // Unsaved rows with a failed save count as at risk.
    QVERIFY(store_->RowsAtRisk());
    // Making the folder writable again lets the next timed retry write the row.
    readOnly.reset();
    QTRY_COMPARE(RowsIn(Path()), std::size_t{1});
    QVERIFY(!store_->SaveReport().Failed());
    QVERIFY(!store_->RowsAtRisk());
    // With nothing pending, no retry is scheduled.
    QCOMPARE(store_->NextRetry(), 0ms);
  }

  // Rows the file could not take go, whole, under a name nothing has: beside the file,
  // else in the next folder that takes a file; nothing is written over.
  void fallback_goesUnderAFreeName_data() {
    QTest::addColumn<bool>("nameTaken");
    QTest::addColumn<bool>("folderRefuses");
    QTest::newRow("beside the file") << false << false;
    QTest::newRow("beside, the first name taken") << true << false;
    QTest::newRow("the folder refuses: elsewhere") << false << true;
  }
  void fallback_goesUnderAFreeName() {
    QFETCH(bool, nameTaken);
    QFETCH(bool, folderRefuses);
    const QString folder = dir_->filePath(QStringLiteral("data"));
    const QString elsewhere = dir_->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(elsewhere));
    // The first fallback name holds unrelated content, so the rows must go under name 2 and leave
    // it alone.
    if (nameTaken) WriteFile(store_->FallbackFilePath(1), "someone's");
    for (std::size_t n = 1; n <= 3; ++n) model_->AddRecord(Row(n));
    std::unique_ptr<test::ReadOnlyFolder> readOnly;
    if (folderRefuses) {
      readOnly = std::make_unique<test::ReadOnlyFolder>(folder);
      if (!readOnly->Refuses()) QSKIP("no way to make a folder read-only here");
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("its rows are in")));
    // Returns the path the rows were written to; the listed folders are tried when the file's own
    // folder refuses.
    const QString written = store_->SaveFallback({elsewhere});
    // The folder is made writable again before the checks, so nothing later depends on its being
    // read-only.
    readOnly.reset();
    // The static form names a fallback file in a given folder; the member form names one beside
    // the store's file.
    const QString expected = folderRefuses ? RollLogStore::FallbackFilePath(elsewhere, 1)
                                           : store_->FallbackFilePath(nameTaken ? 2 : 1);
    QCOMPARE(written, expected);
    QCOMPARE(RowsIn(written), std::size_t{3});
    if (nameTaken) QCOMPARE(ReadFile(store_->FallbackFilePath(1)), QByteArray("someone's"));
    // Rows written to a fallback are no longer at risk.
    QVERIFY(!store_->RowsAtRisk());
  }

  // Two Tavus on one data folder: the second reads the log but never writes, moves or
  // removes anything of the first's, and says so; once the first is gone, the next
  // store writes again.
  void secondStoreOnOneFile_readsButNeverWrites() {
    model_->AddRecord(Row(1));
    store_->Load();
    // The first store has loaded and saved once, so it holds the file for writing.
    QVERIFY(store_->Save());
    const QByteArray written = ReadFile(Path());
    // What the first has in hand: a save under way and a damaged file.
    WriteFile(RollLogFiles::TemporaryPath(Path()), "saving");
    WriteFile(Path(), written + "\"");

    RollLogModel otherModel(nullptr, QStringList());
    // Opened on the same path while the first store still lives.
    RollLogStore other(&otherModel, Path());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("another Tavu is using")));
    other.Load();
    // The sound row before the damaged tail is still read.
    QCOMPARE(otherModel.rowCount(), 1);
    QVERIFY(!other.Writes());
    QVERIFY(other.LoadReport().inUseElsewhere);
    // Unlike a single store, it does not set the damaged file aside.
    QVERIFY(other.LoadReport().setAsideAs.empty());
    QCOMPARE(ReadFile(Path()), written + "\"");
    QCOMPARE(ReadFile(RollLogFiles::TemporaryPath(Path())), QByteArray("saving"));
    const std::string message = LogFileMessage(*texts_, other.LoadReport(), other.SaveReport());
    // The message must contain the in-use text filled in with the file's path.
    QVERIFY(QString::fromStdString(message).contains(QString::fromStdString(
        FormatText(texts_->Text(text::kLogFileInUseElsewhere), {other.LoadReport().path}))));
    otherModel.AddRecord(Row(2));
    // Its save is refused and the file stays untouched, so its new row remains at risk.
    QVERIFY(!other.Save());
    QCOMPARE(ReadFile(Path()), written + "\"");
    QVERIFY(other.RowsAtRisk());

    QVERIFY(store_->Save());  // the first goes on writing
    // Destroying the first store frees the file, so the next store on it may write again.
    store_.reset();
    RollLogStore next(&otherModel, Path());
    next.Load();
    QVERIFY(next.Writes());
    QVERIFY(next.Save());
  }

  void largeFile_givesItsNewestRows() {
    RollLog big;
    // A 1000-character verdict makes each row about 1 KB, so the file grows past 10 MiB.
    const std::string longVerdict(1000, 'x');
    // An empty log writes only the labels line, which starts the file.
    std::string csv = WriteRollCsv(big, StoredCsvLabels());
    // kCapacity + 2000 rows numbered 0 to rows-1; only the newest kCapacity should load, so the
    // first kept is roll 2000 and the last is rows-1.
    const std::size_t rows = RollLog::kCapacity + 2000;
    for (std::size_t n = 0; n < rows; ++n) {
      RollLog one;
      one.Append(Row(n, longVerdict));
      const std::string written = WriteRollCsv(one, StoredCsvLabels());
      // Drops each one-row CSV's labels line, up to and including its first CRLF, so only the data
      // row is appended.
      csv += written.substr(written.find("\r\n") + 2);
    }
    // Checks the premise that the file really is larger than 10 MiB.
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
    // A plain file stands where the folder should be, so the path below it can never be created.
    WriteFile(notAFolder, "x");
    RollLogStore blocked(model_.get(), notAFolder + QStringLiteral("/rolls.csv"));
    model_->AddRecord(Row(1));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write the roll log")));
    QVERIFY(!blocked.Save());
    QVERIFY(blocked.HasUnsavedChanges());
    // A failed save leaves the model's rows as they were.
    QCOMPARE(model_->rowCount(), 1);
  }
};

// Runs the tests under a core application with no GUI; the moc include supplies the Q_OBJECT code
// for this class.
QTEST_GUILESS_MAIN(TestRollLogStore)
#include "test_roll_log_store.moc"
