/*
 * Watches a set of file paths through one QFileSystemWatcher: each path's folder, and the file
 * itself while it exists. A file or folder event marks matching paths pending and restarts a
 * single-shot timer of kSettleMs, so a burst of events yields one report after the last. When it
 * fires, Rewatch picks up files that came back or were replaced, then Changed is emitted once per
 * pending path.
 */
#include "ui/characters/character_watch.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace tavu {

CharacterWatch::CharacterWatch(QObject* parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)), settle_(new QTimer(this)) {
  settle_->setSingleShot(true);
  settle_->setInterval(kSettleMs);
  connect(settle_, &QTimer::timeout, this, &CharacterWatch::Report);
  connect(watcher_, &QFileSystemWatcher::fileChanged, this, &CharacterWatch::Touched);
  connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &CharacterWatch::FolderTouched);
}

void CharacterWatch::Add(const QString& path) {
  paths_.insert(path);
  Rewatch();
}

void CharacterWatch::Remove(const QString& path) {
  paths_.remove(path);
  pending_.remove(path);
  watcher_->removePath(path);
  const QString folder = QFileInfo(path).absolutePath();
  // The folder stays watched while another path in it remains.
  for (const QString& other : std::as_const(paths_))
    if (QFileInfo(other).absolutePath() == folder) return;
  watcher_->removePath(folder);
}

void CharacterWatch::Touched(const QString& path) {
  if (!paths_.contains(path)) return;
  pending_.insert(path);
  settle_->start();
}

// A file renamed over, removed or put back shows as a change of its folder.
void CharacterWatch::FolderTouched(const QString& folder) {
  for (const QString& path : std::as_const(paths_))
    if (QFileInfo(path).absolutePath() == folder) pending_.insert(path);
  if (!pending_.isEmpty()) settle_->start();
}

void CharacterWatch::Report() {
  Rewatch();
  // Copied and cleared before emitting, so changes raised during a slot start a new batch.
  const QSet<QString> changed = pending_;
  pending_.clear();
  for (const QString& path : changed) emit Changed(path);
}

// A file replaced by a rename is no longer the watched one: watch it again by name.
void CharacterWatch::Rewatch() {
  const QStringList watchedFiles = watcher_->files();
  const QStringList watchedFolders = watcher_->directories();
  for (const QString& path : std::as_const(paths_)) {
    const QFileInfo info(path);
    // A missing file cannot be watched; its folder's event reports its return.
    if (info.exists() && !watchedFiles.contains(path)) watcher_->addPath(path);
    if (!watchedFolders.contains(info.absolutePath())) watcher_->addPath(info.absolutePath());
  }
}

}  // namespace tavu
