#include "ui/rolllog/roll_log_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <string_view>
#include <utility>

#include "core/rolllog/roll_log_csv.h"
#include "ui/rolllog/roll_log_logging.h"
#include "ui/rolllog/roll_log_model.h"

namespace tavu {

RollLogStore::RollLogStore(RollLogModel* model, QString filePath, QObject* parent)
    : QObject(parent), model_(model), path_(std::move(filePath)) {
  timer_.setSingleShot(true);
  timer_.setInterval(kSaveInterval);
  connect(&timer_, &QTimer::timeout, this, &RollLogStore::SaveIfChanged);
  connect(model_, &QAbstractItemModel::rowsInserted, this, &RollLogStore::LogChanged);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &RollLogStore::LogChanged);
  if (QCoreApplication::instance() != nullptr)
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &RollLogStore::SaveIfChanged);
}

QString RollLogStore::DefaultFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/rolls.csv");
}

void RollLogStore::LogChanged() {
  changed_ = true;
  if (!timer_.isActive()) timer_.start();
}

void RollLogStore::Load() {
  QFile file(path_);
  if (!file.exists()) return;
  if (!file.open(QIODevice::ReadOnly)) {
    qCWarning(lcRollLog).noquote()
        << QStringLiteral("cannot read the roll log %1: %2").arg(path_, file.errorString());
    return;
  }
  // Mapped, not copied: only the rows kept are taken out of a large file.
  const qint64 size = file.size();
  const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
  QByteArray copy;
  if (mapped == nullptr) copy = file.readAll();
  const std::string_view bytes =
      mapped != nullptr
          ? std::string_view(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(size))
          : std::string_view(copy.constData(), static_cast<std::size_t>(copy.size()));
  RollCsvRead read = ReadRollCsv(bytes, RollLog::kCapacity);
  file.close();
  if (!read.ok) {
    SetAside(QString::fromStdString(read.problem));
    return;
  }
  model_->ReplaceLog(std::move(read.records));
}

void RollLogStore::SetAside(const QString& problem) {
  const QString damaged = DamagedFilePath();
  QFile::remove(damaged);
  const QString what =
      QStringLiteral("the roll log %1 is damaged or not a roll log (%2)").arg(path_, problem);
  if (QFile::rename(path_, damaged))
    qCWarning(lcRollLog).noquote()
        << what + QStringLiteral("; set aside as %1, the log starts empty").arg(damaged);
  else
    qCWarning(lcRollLog).noquote() << what + QStringLiteral(" and cannot be set aside; the log starts empty");
}

bool RollLogStore::Save() {
  QDir().mkpath(QFileInfo(path_).absolutePath());
  const std::string csv = WriteRollCsv(model_->Log(), StoredCsvLabels());
  QSaveFile file(path_);
  const bool written =
      file.open(QIODevice::WriteOnly) &&
      file.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size()) &&
      file.commit();
  if (!written) {
    qCWarning(lcRollLog).noquote()
        << QStringLiteral("cannot write the roll log %1: %2").arg(path_, file.errorString());
    return false;
  }
  changed_ = false;
  timer_.stop();
  return true;
}

void RollLogStore::SaveIfChanged() {
  if (changed_) Save();
}

}  // namespace tavu
