#include "ui/rolllog/roll_log_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace tavu {
namespace {

std::filesystem::path FileSystemPath(const QString& path) { return QFileInfo(path).filesystemFilePath(); }

QString SystemWords(const std::error_code& error) { return QString::fromLocal8Bit(error.message()); }

// Where a write goes: through a link to its target, as the user set it up.
QString WriteTarget(const QString& path) {
  const QFileInfo info(path);
  return info.isSymLink() ? info.symLinkTarget() : path;
}

// The data on the disk before the rename makes it the file.
QString SyncToDisk(QFile& file) {
#ifdef Q_OS_UNIX
  if (::fsync(file.handle()) != 0) return QString::fromLocal8Bit(std::strerror(errno));
#else
  Q_UNUSED(file);
#endif
  return {};
}

// The folder's entry on the disk after a rename, so a power cut cannot bring back the
// old file or none. A file system that cannot sync folders is taken at its word.
QString SyncFolder(const QString& folder) {
#ifdef Q_OS_UNIX
  const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return QString::fromLocal8Bit(std::strerror(errno));
  const bool synced = ::fsync(handle) == 0 || errno == EINVAL || errno == ENOTSUP;
  const int error = errno;
  ::close(handle);
  if (!synced) return QString::fromLocal8Bit(std::strerror(error));
#else
  Q_UNUSED(folder);
#endif
  return {};
}

// Writes `bytes` whole and on the disk to an open file; the system's words otherwise.
QString WriteAll(QFile& file, const QByteArray& bytes) {
  if (file.write(bytes) != bytes.size()) return file.errorString();
  return SyncToDisk(file);
}

}  // namespace

RollLogFiles::Contents RollLogFiles::Read(const QString& path, qint64 maxBytes) const {
  Contents contents;
  const QFileInfo info(path);
  if (!info.exists()) {
    if (info.isSymLink()) contents.found = Found::NotRegular;  // a link to nothing
    return contents;
  }
  if (!info.isFile()) {
    contents.found = Found::NotRegular;
    return contents;
  }
  if (info.size() > maxBytes) {
    contents.found = Found::TooLarge;
    return contents;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    contents.found = Found::Unreadable;
    contents.error = file.errorString();
    return contents;
  }
  // In pieces, up to one byte past the bound: the file may have grown since.
  char piece[64 * 1024];
  for (;;) {
    const qint64 got = file.read(piece, std::min<qint64>(sizeof piece, maxBytes + 1 - contents.bytes.size()));
    if (got < 0) {
      contents.found = Found::Unreadable;
      contents.error = file.errorString();
      contents.bytes.clear();
      return contents;
    }
    if (got == 0) break;
    contents.bytes.append(piece, got);
    if (contents.bytes.size() > maxBytes) {
      contents.found = Found::TooLarge;
      contents.bytes.clear();
      return contents;
    }
  }
  contents.found = Found::Read;
  return contents;
}

bool RollLogFiles::Exists(const QString& path) const {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// Not QFile::rename: when renaming fails it copies, which would open a pipe and wait.
QString RollLogFiles::Move(const QString& from, const QString& to) const {
  if (Exists(to)) return SystemWords(std::make_error_code(std::errc::file_exists));
  std::error_code error;
  std::filesystem::rename(FileSystemPath(from), FileSystemPath(to), error);
  return error ? SystemWords(error) : QString();
}

QString RollLogFiles::Write(const QString& path, const QByteArray& bytes) const {
  const QString target = WriteTarget(path);
  if (!QDir().mkpath(QFileInfo(target).absolutePath()))
    return SystemWords(std::make_error_code(std::errc::not_a_directory));
  const QString temporary = TemporaryPath(target);
  QFile::remove(temporary);
  QFile file(temporary);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
    return file.errorString();
  QString error = WriteAll(file, bytes);
  file.close();
  if (error.isEmpty()) {
    std::error_code renamed;
    std::filesystem::rename(FileSystemPath(temporary), FileSystemPath(target), renamed);
    // Renamed, the new file is in place whatever the sync says; a failed sync is told
    // so that the save is tried again.
    if (!renamed) return SyncFolder(QFileInfo(target).absolutePath());
    error = SystemWords(renamed);
  }
  QFile::remove(temporary);
  return error;
}

QString RollLogFiles::WriteNew(const QString& path, const QByteArray& bytes) const {
  if (!QDir().mkpath(QFileInfo(path).absolutePath()))
    return SystemWords(std::make_error_code(std::errc::not_a_directory));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
    return file.errorString();
  QString error = WriteAll(file, bytes);
  file.close();
  if (!error.isEmpty()) {
    QFile::remove(path);
    return error;
  }
  // The whole file is there: a folder that cannot be synced keeps it all the same.
  SyncFolder(QFileInfo(path).absolutePath());
  return {};
}

void RollLogFiles::RemoveLeftovers(const QString& path) const {
  for (const QString& leftover : {TemporaryPath(path), TemporaryPath(WriteTarget(path))})
    if (Exists(leftover)) QFile::remove(leftover);
}

}  // namespace tavu
