/*
 * Loads the roll log's file at start and saves it afterwards through RollLogFiles, under a lock
 * file beside it that only one running Tavu may hold. Load takes the lock or marks the run as not
 * writing, reads and parses the CSV, and moves a file it cannot use aside under a numbered name
 * before anything writes there. Model row changes mark the log as changed and start a single-shot
 * save timer. SaveIfChanged runs on that timer, on the retry timer and at application quit, with
 * the retry pause doubling after each failure. SaveFallback keeps the rows in a new file elsewhere
 * when the file itself cannot take them, and each change to a report emits ReportChanged.
 */
#include "ui/rolllog/roll_log_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <algorithm>
#include <string_view>
#include <utility>

#include "core/rolllog/roll_log_csv.h"
#include "ui/rolllog/roll_log_files.h"
#include "ui/rolllog/roll_log_logging.h"
#include "ui/rolllog/roll_log_model.h"

namespace tavu {
namespace {

std::string Native(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

// Missing and Read are not troubles: a missing file starts an empty log and a read one is parsed.
LogFileTrouble TroubleOf(RollLogFiles::Found found) {
  switch (found) {
    case RollLogFiles::Found::NotRegular:
      return LogFileTrouble::NotRegular;
    case RollLogFiles::Found::TooLarge:
      return LogFileTrouble::TooLarge;
    case RollLogFiles::Found::Unreadable:
      return LogFileTrouble::Unreadable;
    case RollLogFiles::Found::Missing:
    case RollLogFiles::Found::Read:
      break;
  }
  return LogFileTrouble::None;
}

// `base`, then base.2, base.3 and on.
QString Numbered(const QString& base, int n) {
  // Numbered of rolls.csv.damaged gives rolls.csv.damaged itself for n of 1 (or less) and
  // rolls.csv.damaged.3 for n of 3.
  return n <= 1 ? base : base + QLatin1Char('.') + QString::number(n);
}

}  // namespace

// lock_ is built from LockFilePath, which reads path_; this works because path_ is declared, and
// so initialised, before lock_.
RollLogStore::RollLogStore(RollLogModel* model, QString filePath, QObject* parent,
                           std::unique_ptr<RollLogFiles> files)
    : QObject(parent),
      model_(model),
      path_(std::move(filePath)),
      files_(files != nullptr ? std::move(files) : std::make_unique<RollLogFiles>()),
      lock_(std::make_unique<QLockFile>(LockFilePath())) {
  // Held for the whole run: only a lock whose process has ended is stale.
  lock_->setStaleLockTime(0);
  timer_.setSingleShot(true);
  timer_.setInterval(kSaveInterval);
  retry_.setSingleShot(true);
  connect(&retry_, &QTimer::timeout, this, &RollLogStore::SaveIfChanged);
  loadReport_.path = Native(path_);
  saveReport_.path = Native(path_);
  connect(&timer_, &QTimer::timeout, this, &RollLogStore::SaveIfChanged);
  connect(model_, &QAbstractItemModel::rowsInserted, this, &RollLogStore::LogChanged);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &RollLogStore::LogChanged);
  // Without an application object no quit signal exists, so the save at exit is left to the owner.
  if (QCoreApplication::instance() != nullptr)
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &RollLogStore::SaveIfChanged);
}

RollLogStore::~RollLogStore() = default;

QString RollLogStore::DefaultFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/rolls.csv");
}

QString RollLogStore::DamagedFilePath(int n) const { return Numbered(path_ + QStringLiteral(".damaged"), n); }

QString RollLogStore::FallbackFilePath(int n) const {
  return Numbered(path_ + QStringLiteral(".unsaved"), n);
}

QString RollLogStore::FallbackFilePath(const QString& folder, int n) {
  return Numbered(QDir(folder).filePath(QStringLiteral("tavu-rolls.csv.unsaved")), n);
}

QStringList RollLogStore::FallbackFolders() { return {QDir::homePath(), QDir::tempPath()}; }

// The next pause is reset as well, so the new first delay applies to the very next failure.
void RollLogStore::SetRetryDelays(std::chrono::milliseconds first, std::chrono::milliseconds longest) {
  firstRetry_ = first;
  longestRetry_ = longest;
  nextRetry_ = first;
}

std::chrono::milliseconds RollLogStore::NextRetry() const {
  // Zero whenever the retry timer is not running, including after a successful save has stopped
  // it.
  return retry_.isActive() ? retry_.intervalAsDuration() : std::chrono::milliseconds{0};
}

void RollLogStore::LogChanged() {
  changed_ = true;
  // A running timer is left alone, so a steady flow of rows is saved once per interval instead of
  // pushing the save back with each row.
  if (!timer_.isActive()) timer_.start();
}

// False while another Tavu holds the lock. A lock that cannot be made (a read-only
// folder) does not stop a save: the write then tells what is wrong, and is tried again.
bool RollLogStore::TakeLock() {
  if (lock_->isLocked()) return true;
  // The folder is made first so that the lock file can be created in a fresh data folder.
  QDir().mkpath(QFileInfo(path_).absolutePath());
  // tryLock with no wait; only LockFailedError, meaning another process holds it, refuses. Any
  // other lock error lets the save go ahead and fail on its own terms.
  return lock_->tryLock(0) || lock_->error() != QLockFile::LockFailedError;
}

void RollLogStore::LockedOut() {
  // Once locked out, the run never writes again: Save returns false from here on, and changed_
  // stays as it is.
  writes_ = false;
  loadReport_.inUseElsewhere = true;
  qCWarning(lcRollLog).noquote()
      << QStringLiteral("another Tavu is using the roll log %1; this one does not write it").arg(path_);
  emit ReportChanged();
}

void RollLogStore::Load() {
  // Leftover temporary files are removed only under the lock, as otherwise they could be another
  // Tavu's save in progress.
  if (TakeLock())
    files_->RemoveLeftovers(path_);
  else
    LockedOut();
  // The file is read even when locked out, so the rows still appear in this window.
  RollLogFiles::Contents contents = files_->Read(path_, static_cast<qint64>(kMaxRollCsvBytes));
  if (contents.found == RollLogFiles::Found::Missing) return;
  if (contents.found != RollLogFiles::Found::Read) {
    Troubled(TroubleOf(contents.found), contents.error);
    return;
  }
  RollCsvRead read = ReadRollCsv(
      std::string_view(contents.bytes.constData(), static_cast<std::size_t>(contents.bytes.size())),
      RollLog::kCapacity);
  // The raw bytes are released before the records are handed to the model.
  contents.bytes.clear();
  // A file that is not a roll log leaves the model untouched and is set aside.
  if (read.state == CsvReadState::NotARollLog) {
    Troubled(LogFileTrouble::NotARollLog, QString::fromStdString(read.problem));
    return;
  }
  // Counted before the move empties the vector.
  const std::size_t kept = read.records.size();
  model_->ReplaceLog(std::move(read.records));
  // A damaged tail keeps the sound rows in the model and still sets the file aside.
  if (read.state == CsvReadState::DamagedTail) {
    loadReport_.damagedRow = read.damagedRow;
    loadReport_.rowsKept = kept;
    Troubled(LogFileTrouble::DamagedTail, QString::fromStdString(read.problem));
  }
}

// The file stays whole: moved aside under a free name, or, when it cannot be, left in
// place and never written.
void RollLogStore::Troubled(LogFileTrouble trouble, const QString& reason) {
  loadReport_.trouble = trouble;
  // Only an unreadable file's reason goes into the report; the warning below carries any reason.
  if (trouble == LogFileTrouble::Unreadable) loadReport_.reason = reason.toStdString();
  if (loadReport_.inUseElsewhere) {
    emit ReportChanged();  // the Tavu that writes it deals with it
    return;
  }
  SetAside();
  // The rows kept are written to a new file soon, not only once another comes in.
  if (writes_ && model_->rowCount() > 0) LogChanged();
  QString warning = QStringLiteral("the roll log %1 could not be loaded").arg(path_);
  if (!reason.isEmpty()) warning += QStringLiteral(" (%1)").arg(reason);
  // writes_ now tells whether SetAside moved the file, which decides the wording.
  if (writes_)
    warning += QStringLiteral("; set aside as %1").arg(QString::fromStdString(loadReport_.setAsideAs));
  else
    warning += QStringLiteral(" nor set aside (%1); it is not written this session")
                   .arg(QString::fromStdString(loadReport_.setAsideError));
  qCWarning(lcRollLog).noquote() << warning;
  emit ReportChanged();
}

void RollLogStore::SetAside() {
  for (int n = 1; n <= kMaxSetAsideNames; ++n) {
    const QString name = DamagedFilePath(n);
    // A name already in use is passed over, so no earlier damaged file is ever replaced.
    if (files_->Exists(name)) continue;
    const QString error = files_->Move(path_, name);
    if (error.isEmpty()) {
      loadReport_.setAsideAs = Native(name);
      return;
    }
    // The move failed because the name was taken between the check and the move, so the next name
    // is tried.
    if (files_->Exists(name)) continue;  // taken meanwhile
    // Any other failure leaves the file where it was, and this run never writes over it.
    loadReport_.setAsideError = error.toStdString();
    writes_ = false;
    return;
  }
  writes_ = false;  // every name taken: the report tells so by naming no error
}

bool RollLogStore::Save() {
  if (!writes_) return false;
  if (!TakeLock()) {
    LockedOut();
    return false;
  }
  // The whole log is written each time; Write replaces the file only once the new one is complete.
  const std::string csv = WriteRollCsv(model_->Log(), StoredCsvLabels());
  // fromRawData does not copy, which is fine because csv lives until the end of this function.
  const QString error =
      files_->Write(path_, QByteArray::fromRawData(csv.data(), static_cast<qsizetype>(csv.size())));
  if (!error.isEmpty()) {
    SaveFailed(error);
    return false;
  }
  // A successful save clears the change flag, stops both timers and restarts the backoff from the
  // first delay.
  changed_ = false;
  timer_.stop();
  retry_.stop();
  nextRetry_ = firstRetry_;
  // The report is touched only when a failure was being shown, so routine saves emit nothing.
  if (saveReport_.Failed()) {
    saveReport_.reason.clear();
    emit ReportChanged();
  }
  return true;
}

// Told once for each new reason, and tried again later, each pause longer than the last.
void RollLogStore::SaveFailed(const QString& error) {
  qCWarning(lcRollLog).noquote() << QStringLiteral("cannot write the roll log %1: %2").arg(path_, error);
  // With the default delays, repeated failures are retried after 5, 10, 20, 40, 80 and 160
  // seconds, then every 300 seconds.
  retry_.start(nextRetry_);
  nextRetry_ = std::min(nextRetry_ * 2, longestRetry_);
  // The same reason again is not news, so a failure that keeps recurring is reported once.
  const bool news = saveReport_.reason != error.toStdString();
  saveReport_.reason = error.toStdString();
  if (news) emit ReportChanged();
}

void RollLogStore::SaveIfChanged() {
  if (changed_) Save();
}

QString RollLogStore::SaveFallback(const QStringList& elsewhere) {
  const std::string csv = WriteRollCsv(model_->Log(), StoredCsvLabels());
  const QByteArray bytes = QByteArray::fromRawData(csv.data(), static_cast<qsizetype>(csv.size()));
  // The file's own folder comes first (the empty folder), then each of elsewhere in order until
  // one takes the rows.
  QString written = WriteFallback(QString(), bytes);
  for (const QString& folder : elsewhere) {
    if (!written.isEmpty()) break;
    written = WriteFallback(folder, bytes);
  }
  if (written.isEmpty()) {
    qCCritical(lcRollLog).noquote() << QStringLiteral(
        "the roll log's unsaved rows could not be written anywhere; they are lost");
  } else {
    // Once the rows are kept in a file, RowsAtRisk turns false.
    released_ = true;
    qCWarning(lcRollLog).noquote()
        << QStringLiteral("the roll log could not be saved to %1; its rows are in %2").arg(path_, written);
  }
  return written;
}

// In `folder` (the file's own when empty), under the first name nothing has; the path
// written, or the empty text when the folder takes no file.
QString RollLogStore::WriteFallback(const QString& folder, const QByteArray& bytes) const {
  for (int n = 1; n <= kMaxFallbackNames; ++n) {
    QString name = folder.isEmpty() ? FallbackFilePath(n) : FallbackFilePath(folder, n);
    // A name in use is skipped, so WriteNew never writes over an existing file.
    if (files_->Exists(name)) continue;
    if (files_->WriteNew(name, bytes).isEmpty()) return name;
    // If the failed name now exists, someone took it meanwhile, so the next number is tried;
    // otherwise the folder is given up.
    if (!files_->Exists(name)) return {};  // not taken meanwhile: the folder refuses
  }
  return {};
}

}  // namespace tavu
