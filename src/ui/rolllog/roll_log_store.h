// Keeps the roll log across runs: a CSV file in the user's data folder, written whole
// and safely (a crash leaves the previous file), at exit and every 30 seconds while
// rows come in, and tried again with growing pauses while a save fails. A file that
// fails to load is never written over, and one Tavu at a time writes it.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <memory>

#include "core/rolllog/roll_log_file_report.h"
#include "ui/rolllog/roll_log_files.h"

class QLockFile;

namespace tavu {

class RollLogModel;

class RollLogStore : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(RollLogStore)

 public:
  static constexpr std::chrono::milliseconds kSaveInterval{30000};
  // Set-aside names tried before giving up: rolls.csv.damaged, then .damaged.2 and on.
  static constexpr int kMaxSetAsideNames = 999;
  // Fallback names tried in each folder: rolls.csv.unsaved, then .unsaved.2 and on.
  static constexpr int kMaxFallbackNames = 99;
  // The pause before the first new try of a failed save, doubled at each failure up to
  // the longest.
  static constexpr std::chrono::milliseconds kFirstRetry{5000};
  static constexpr std::chrono::milliseconds kLongestRetry{300000};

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
  // The lock beside the file that one Tavu holds while it writes the file.
  QString LockFilePath() const { return path_ + QStringLiteral(".lock"); }
  // The n-th name of the rows saved at the end when the file could not take them:
  // beside the file, or in another folder.
  QString FallbackFilePath(int n = 1) const;
  static QString FallbackFilePath(const QString& folder, int n);
  // The folders tried after the file's own for those rows: the home, then the temporary.
  static QStringList FallbackFolders();

  // Takes the lock, removes what an interrupted save left, then puts the stored rows
  // (the newest 10,000) into the model. While another Tavu holds the lock, the rows
  // are read but nothing is removed, set aside or written this session (reported). A file that cannot be
  // read, is not a regular file, is too large or is not a roll log is set aside unchanged under the first
  // free damaged name, and the log starts empty; a damaged one likewise, the log starting with the sound rows
  // before the damage. A file that cannot be set aside stays as it was and is not written this session. Each
  // case is reported (LoadReport) and warned.
  void Load();
  // Writes the whole log; false when the file cannot be written (reported, warned, and
  // tried again on the timer) or must be left as it was.
  bool Save();
  // Writes when rows were added or cleared since the last write.
  void SaveIfChanged();
  bool HasUnsavedChanges() const { return changed_; }
  // Whether the file is written at all: not when a file that failed to load stayed,
  // nor while another Tavu writes it.
  bool Writes() const { return writes_; }
  void SetSaveInterval(std::chrono::milliseconds interval) { timer_.setInterval(interval); }
  void SetRetryDelays(std::chrono::milliseconds first, std::chrono::milliseconds longest);
  // When the failed save is tried again; zero while none is due.
  std::chrono::milliseconds NextRetry() const;

  // Rows that are in no file, and that the user has not let go: the run's end must
  // keep them somewhere.
  bool RowsAtRisk() const { return changed_ && !released_; }
  // The user has kept the rows elsewhere, or chosen to end without them.
  void LetUnsavedGo() { released_ = true; }
  // Writes the whole log, as the file holds it, to the first free fallback name beside
  // the file, else in each of `elsewhere`; the path written, or the empty text when no
  // place took it. Told on standard error either way.
  QString SaveFallback(const QStringList& elsewhere = FallbackFolders());

  const LogFileReport& LoadReport() const { return loadReport_; }
  const LogSaveReport& SaveReport() const { return saveReport_; }

 signals:
  // The load or save report changed.
  void ReportChanged();

 private:
  void LogChanged();
  void Troubled(LogFileTrouble trouble, const QString& reason);
  void SetAside();
  bool TakeLock();
  void LockedOut();
  void SaveFailed(const QString& error);
  QString WriteFallback(const QString& folder, const QByteArray& bytes) const;

  RollLogModel* model_;
  QString path_;
  std::unique_ptr<RollLogFiles> files_;
  std::unique_ptr<QLockFile> lock_;
  QTimer timer_;
  QTimer retry_;
  std::chrono::milliseconds firstRetry_ = kFirstRetry;
  std::chrono::milliseconds longestRetry_ = kLongestRetry;
  std::chrono::milliseconds nextRetry_ = kFirstRetry;
  bool changed_ = false;
  bool released_ = false;
  bool writes_ = true;
  LogFileReport loadReport_;
  LogSaveReport saveReport_;
};

}  // namespace tavu
