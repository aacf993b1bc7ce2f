#include "ui/rolllog/roll_log_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <string_view>
#include <utility>

#include "core/rolllog/roll_log_csv.h"
#include "ui/rolllog/roll_log_files.h"
#include "ui/rolllog/roll_log_logging.h"
#include "ui/rolllog/roll_log_model.h"

namespace tavu {
namespace {

std::string Native(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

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

}  // namespace

RollLogStore::RollLogStore(RollLogModel* model, QString filePath, QObject* parent,
                           std::unique_ptr<RollLogFiles> files)
    : QObject(parent),
      model_(model),
      path_(std::move(filePath)),
      files_(files != nullptr ? std::move(files) : std::make_unique<RollLogFiles>()) {
  timer_.setSingleShot(true);
  timer_.setInterval(kSaveInterval);
  loadReport_.path = Native(path_);
  saveReport_.path = Native(path_);
  connect(&timer_, &QTimer::timeout, this, &RollLogStore::SaveIfChanged);
  connect(model_, &QAbstractItemModel::rowsInserted, this, &RollLogStore::LogChanged);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &RollLogStore::LogChanged);
  if (QCoreApplication::instance() != nullptr)
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &RollLogStore::SaveIfChanged);
}

RollLogStore::~RollLogStore() = default;

QString RollLogStore::DefaultFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/rolls.csv");
}

QString RollLogStore::DamagedFilePath(int n) const {
  const QString first = path_ + QStringLiteral(".damaged");
  return n <= 1 ? first : first + QLatin1Char('.') + QString::number(n);
}

void RollLogStore::LogChanged() {
  changed_ = true;
  if (!timer_.isActive()) timer_.start();
}

void RollLogStore::Load() {
  files_->RemoveLeftovers(path_);
  RollLogFiles::Contents contents = files_->Read(path_, static_cast<qint64>(kMaxRollCsvBytes));
  if (contents.found == RollLogFiles::Found::Missing) return;
  if (contents.found != RollLogFiles::Found::Read) {
    Troubled(TroubleOf(contents.found), contents.error);
    return;
  }
  RollCsvRead read = ReadRollCsv(
      std::string_view(contents.bytes.constData(), static_cast<std::size_t>(contents.bytes.size())),
      RollLog::kCapacity);
  contents.bytes.clear();
  if (read.state == CsvReadState::NotARollLog) {
    Troubled(LogFileTrouble::NotARollLog, QString::fromStdString(read.problem));
    return;
  }
  const std::size_t kept = read.records.size();
  model_->ReplaceLog(std::move(read.records));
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
  if (trouble == LogFileTrouble::Unreadable) loadReport_.reason = reason.toStdString();
  SetAside();
  // The rows kept are written to a new file soon, not only once another comes in.
  if (writes_ && model_->rowCount() > 0) LogChanged();
  QString warning = QStringLiteral("the roll log %1 could not be loaded").arg(path_);
  if (!reason.isEmpty()) warning += QStringLiteral(" (%1)").arg(reason);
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
    if (files_->Exists(name)) continue;
    const QString error = files_->Move(path_, name);
    if (error.isEmpty()) {
      loadReport_.setAsideAs = Native(name);
      return;
    }
    if (files_->Exists(name)) continue;  // taken meanwhile
    loadReport_.setAsideError = error.toStdString();
    writes_ = false;
    return;
  }
  writes_ = false;  // every name taken: the report tells so by naming no error
}

bool RollLogStore::Save() {
  if (!writes_) return false;
  const std::string csv = WriteRollCsv(model_->Log(), StoredCsvLabels());
  const QString error =
      files_->Write(path_, QByteArray::fromRawData(csv.data(), static_cast<qsizetype>(csv.size())));
  if (!error.isEmpty()) {
    qCWarning(lcRollLog).noquote() << QStringLiteral("cannot write the roll log %1: %2").arg(path_, error);
    const bool news = saveReport_.reason != error.toStdString();
    saveReport_.reason = error.toStdString();
    if (news) emit ReportChanged();
    return false;
  }
  changed_ = false;
  timer_.stop();
  if (saveReport_.Failed()) {
    saveReport_.reason.clear();
    emit ReportChanged();
  }
  return true;
}

void RollLogStore::SaveIfChanged() {
  if (changed_) Save();
}

}  // namespace tavu
