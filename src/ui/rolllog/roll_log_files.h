// The roll log store's dealings with the file system: a bounded read of a regular file,
// a move that never replaces another file, a write that leaves the old file whole until
// the new one is complete. Tests give the store a subclass whose calls fail.
#pragma once

#include <QByteArray>
#include <QString>

namespace tavu {

class RollLogFiles {
 public:
  RollLogFiles() = default;
  virtual ~RollLogFiles() = default;
  RollLogFiles(const RollLogFiles&) = delete;
  RollLogFiles& operator=(const RollLogFiles&) = delete;

  enum class Found { Missing, Read, NotRegular, TooLarge, Unreadable };
  struct Contents {
    Found found = Found::Missing;
    QByteArray bytes;
    QString error;  // the system's words, when unreadable
  };

  // Copies the file in, never mapping it: another program may cut it short meanwhile.
  // Only a regular file (or a link to one) of at most `maxBytes` is read; a pipe is
  // never opened, as opening it would wait for a writer.
  virtual Contents Read(const QString& path, qint64 maxBytes) const;
  // Whether anything, a dangling link included, has the name.
  virtual bool Exists(const QString& path) const;
  // Renames `from` (whatever it is) to `to`, which must not exist; the empty text when
  // done, the system's words otherwise.
  virtual QString Move(const QString& from, const QString& to) const;
  // Writes `bytes` to the temporary file TemporaryPath(path), then puts it in place of
  // the file (of a link's target); the empty text when done, else the system's words,
  // with the file as it was.
  virtual QString Write(const QString& path, const QByteArray& bytes) const;
  // Writes `bytes` to a new file of that name, never over anything that has it; the
  // empty text when the whole file is written and synced, else the system's words, with
  // no file left behind.
  virtual QString WriteNew(const QString& path, const QByteArray& bytes) const;
  // Removes the temporary files that an interrupted Write may have left.
  virtual void RemoveLeftovers(const QString& path) const;

  static QString TemporaryPath(const QString& path) { return path + QStringLiteral(".saving"); }
};

}  // namespace tavu
