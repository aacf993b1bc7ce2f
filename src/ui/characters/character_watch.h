// Watches the open character files: a file saved (also by writing a new file and
// renaming it over the old one), removed or put back is reported once, a moment
// after the last change, so that a save in progress is read when it is done.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QFileSystemWatcher;
class QTimer;

namespace tavu {

class CharacterWatch : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(CharacterWatch)

 public:
  static constexpr int kSettleMs = 200;

  explicit CharacterWatch(QObject* parent);
  void Add(const QString& path);
  void Remove(const QString& path);

 signals:
  // The file changed, vanished or came back.
  void Changed(const QString& path);

 private:
  void Touched(const QString& path);
  void FolderTouched(const QString& folder);
  void Report();
  void Rewatch();

  QFileSystemWatcher* watcher_;
  QTimer* settle_;
  QSet<QString> paths_;
  QSet<QString> pending_;
};

}  // namespace tavu
