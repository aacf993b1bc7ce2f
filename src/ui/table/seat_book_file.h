// The hosted table's seats on the disk: an owner-only file beside Tavu.ini (never in
// it), read as hostile and never written over when it could not be read.
#pragma once

#include <QString>

#include "core/table/seat_book.h"

namespace tavu {

class SeatBookFile {
 public:
  // The file in the folder of the settings file `settingsFile`.
  explicit SeatBookFile(const QString& settingsFile);

  // Reads the file; a missing one gives a fresh book with a new password for the game
  // master. False when the file is there and unsound: the book is then fresh but kept
  // only in memory, and the file is left as it is.
  bool Load();
  // Writes the book, readable by this user only; false with the system's words.
  bool Save(const SeatBook& book, QString& problem) const;
  const SeatBook& Book() const { return book_; }
  SeatBook& Book() { return book_; }
  bool Writable() const { return writable_; }
  QString Path() const { return path_; }

 private:
  QString path_;
  SeatBook book_;
  bool writable_ = true;
};

}  // namespace tavu
