// Makes a folder refuse new files for a test's while, even to root: the immutable flag
// where the file system and the process allow it (root ignores a folder's permissions),
// its permissions otherwise. Writable again when the object ends.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>

namespace tavu::test {

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const QString& folder) : path_(QFile::encodeName(folder)) { SetReadOnly(true); }
  ~ReadOnlyFolder() { SetReadOnly(false); }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  // Whether a new file is refused there now: false when neither way works here.
  bool Refuses() const {
    const QByteArray probe = path_ + "/.probe";
    const int handle = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (handle < 0) return true;
    ::close(handle);
    ::unlink(probe.constData());
    return false;
  }
  void SetReadOnly(bool readOnly) {
    if (!SetImmutable(readOnly)) ::chmod(path_.constData(), readOnly ? 0555 : 0755);
  }

 private:
  bool SetImmutable(bool on) const {
    const int handle = ::open(path_.constData(), O_RDONLY | O_DIRECTORY);
    if (handle < 0) return false;
    int flags = 0;
    bool done = ::ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      done = ::ioctl(handle, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(handle);
    return done;
  }

  QByteArray path_;
};

}  // namespace tavu::test
