/*
 * Finds, reads and writes the hosted table's seat book, kept as a JSON file in the settings file's
 * folder. Load always leaves a usable book in memory. Only a failed read clears writable_, and
 * that stops Save from replacing the file.
 */
#include "ui/table/seat_book_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "ui/table/table_host.h"

namespace tavu {

SeatBookFile::SeatBookFile(const QString& settingsFile)
    : path_(QFileInfo(settingsFile).absoluteDir().filePath(QStringLiteral("table-seats.json"))) {}

bool SeatBookFile::Load() {
  book_ = SeatBook{};
  // The fresh book gets its password before any reading, so a missing or unsound file still leaves
  // a book the game master can use.
  book_.gameMasterPassword = NewTablePassword().toStdString();
  writable_ = true;
  const QFileInfo info(path_);
  // A dangling link fails exists() but passes isSymLink(), so it goes on and is refused below, not
  // treated as missing.
  if (!info.exists() && !info.isSymLink()) return true;
  QFile file(path_);
  // A regular file of bounded size only: never a link, a device or a pipe.
  if (!info.isFile() || info.isSymLink() || info.size() > static_cast<qint64>(kMaxSeatBookBytes) ||
      !file.open(QIODevice::ReadOnly)) {
    writable_ = false;
    return false;
  }
  // At most one byte past the limit is read, so a file that grew after the size check is never
  // read whole.
  const QByteArray bytes = file.read(static_cast<qint64>(kMaxSeatBookBytes) + 1);
  const std::optional<SeatBook> book =
      ReadSeatBook(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!book) {
    writable_ = false;
    return false;
  }
  book_ = *book;
  return true;
}

bool SeatBookFile::Save(const SeatBook& book, QString& problem) const {
  if (!writable_) return false;
  QDir().mkpath(QFileInfo(path_).absolutePath());
  // QSaveFile writes to a temporary file and replaces the old one only on commit, so a failed
  // write leaves the previous book in place.
  QSaveFile file(path_);
  const QByteArray bytes = QByteArray::fromStdString(WriteSeatBook(book));
  if (!file.open(QIODevice::WriteOnly) ||
      !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || file.write(bytes) < 0 ||
      !file.commit()) {
    problem = file.errorString();
    return false;
  }
  return true;
}

}  // namespace tavu
