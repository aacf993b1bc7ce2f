// Keeps the roll log across runs: a CSV file in the user's data folder, written whole
// and safely (a crash leaves the previous file), at exit and every 30 seconds while
// rows come in. A file that fails to load is never written over.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>

#include "core/rolllog/roll_log_file_report.h"
#include "ui/rolllog/roll_log_files.h"

namespace tavu {

class RollLogModel;

class RollLogStore : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(RollLogStore)

 public:
  static constexpr std::chrono::milliseconds kSaveInterval{30000};
  // Set-aside names tried before giving up: rolls.csv.damaged, then .damaged.2 and on.
  static constexpr int kMaxSetAsideNames = 999;

  // Watches the model for new and cleared rows; saves at the application's exit. The
  // file system is reached through `files` (the real one when none is given).
  RollLogStore(RollLogModel* model, QString filePath, QObject* parent = nullptr,
               std::unique_ptr<RollLogFiles> files = nullptr);
  ~RollLogStore() override;

  // rolls.csv in the user's data folder (QStandardPaths::AppDataLocation).
  static QString DefaultFilePath();
  QString FilePath() const { return path_; }
  // The n-th name a damaged or unreadable file is set aside under, counted from 1.
  QString DamagedFilePath(int n = 1) const;

  // Removes what an interrupted save left, then puts the stored rows (the newest
  // 10,000) into the model. A file that cannot be read, is not a regular file, is too
  // large or is not a roll log is set aside unchanged under the first free damaged
  // name, and the log starts empty; a damaged one likewise, the log starting with the
  // sound rows before the damage. A file that cannot be set aside stays as it was and
  // is not written this session. Each case is reported (LoadReport) and warned.
  void Load();
  // Writes the whole log; false when the file cannot be written (reported, warned) or
  // must be left as it was.
  bool Save();
  // Writes when rows were added or cleared since the last write.
  void SaveIfChanged();
  bool HasUnsavedChanges() const { return changed_; }
  // Whether the file is written at all: not when a file that failed to load stayed.
  bool Writes() const { return writes_; }
  void SetSaveInterval(std::chrono::milliseconds interval) { timer_.setInterval(interval); }

  const LogFileReport& LoadReport() const { return loadReport_; }
  const LogSaveReport& SaveReport() const { return saveReport_; }

 signals:
  // The load or save report changed.
  void ReportChanged();

 private:
  void LogChanged();
  void Troubled(LogFileTrouble trouble, const QString& reason);
  void SetAside();

  RollLogModel* model_;
  QString path_;
  std::unique_ptr<RollLogFiles> files_;
  QTimer timer_;
  bool changed_ = false;
  bool writes_ = true;
  LogFileReport loadReport_;
  LogSaveReport saveReport_;
};

}  // namespace tavu
