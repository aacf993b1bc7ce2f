// Keeps the roll log across runs: a CSV file in the user's data folder, written whole
// and safely (a crash leaves the previous file), at exit and every 30 seconds while
// rows come in.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

namespace tavu {

class RollLogModel;

class RollLogStore : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(RollLogStore)

 public:
  static constexpr std::chrono::milliseconds kSaveInterval{30000};

  // Watches the model for new and cleared rows; saves at the application's exit.
  RollLogStore(RollLogModel* model, QString filePath, QObject* parent = nullptr);

  // rolls.csv in the user's data folder (QStandardPaths::AppDataLocation).
  static QString DefaultFilePath();
  QString FilePath() const { return path_; }
  // Where a damaged or foreign file is set aside.
  QString DamagedFilePath() const { return path_ + QStringLiteral(".damaged"); }

  // Puts the stored rows (the newest 10,000) into the model. A file that is not a
  // roll log is renamed with ".damaged" and the log starts empty; both, like a file
  // that cannot be read, with a warning.
  void Load();
  // Writes the whole log; false, with a warning, when the file cannot be written.
  bool Save();
  // Writes when rows were added or cleared since the last write.
  void SaveIfChanged();
  bool HasUnsavedChanges() const { return changed_; }
  void SetSaveInterval(std::chrono::milliseconds interval) { timer_.setInterval(interval); }

 private:
  void LogChanged();
  void SetAside(const QString& problem);

  RollLogModel* model_;
  QString path_;
  QTimer timer_;
  bool changed_ = false;
};

}  // namespace tavu
