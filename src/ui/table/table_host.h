// Hosting a table on this computer: Debian's mosquitto broker run as a child process on
// a chosen port, with a configuration, a password file with a login for each seat and an
// access list that holds each seat to its own topic, made for it in Tavu's runtime
// folder. It stops with Tavu, and its folder goes with it.
#pragma once

#include <QObject>
#include <QString>

#include "core/table/seat_book.h"

class QProcess;

namespace tavu {

class TextSource;

class TableHost : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TableHost)

 public:
  static constexpr const char* kUser = "gm";  // the game master's login: kGameMasterLogin

  explicit TableHost(const TextSource& texts, QObject* parent = nullptr);
  ~TableHost() override;

  // Starts the broker; false with the reason in Problem() (a missing mosquitto says
  // how to install it, a port in use says so). Folders left by hosts of Tavus that
  // ended without stopping are removed first. A broker that ended by itself left its
  // store, which the next start takes up.
  // The seats' logins come from `book`, whose game master's password must be set.
  bool Start(int port, const QString& table, const SeatBook& book);
  // Takes the seats of `book` now, while running (the broker reads its files again).
  bool Reload(const SeatBook& book);
  // Stops the broker and removes its folder.
  void Stop();
  bool Running() const;
  int Port() const { return port_; }
  // The broker's process, or 0.
  qint64 ProcessId() const;
  // The game master's password.
  QString Password() const { return QString::fromStdString(book_.gameMasterPassword); }
  QString Problem() const { return problem_; }
  // The folder holding the configuration, the password file and the broker's store.
  QString Folder() const { return folder_; }

 signals:
  // The broker stopped by itself (a port already taken, say), with the reason.
  void Stopped(const QString& problem);

 private:
  bool Fail(const QString& problem);
  void EndBroker();
  bool WriteOwnerOnly(const QString& file, const QByteArray& bytes);
  bool WriteSeatFiles();

  const TextSource& texts_;
  QProcess* broker_ = nullptr;
  QString folder_;
  QString table_;
  SeatBook book_;
  QString problem_;
  int port_ = 0;
};

// A fresh password for a hosted table: letters and digits that cannot be mistaken for
// one another.
QString NewTablePassword();

}  // namespace tavu
