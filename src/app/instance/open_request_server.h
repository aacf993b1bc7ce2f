// The running Tavu's end of the hand-over: a local socket where later starts of the same
// settings folder send the files they were given. What arrives is read as hostile: a
// bounded size and time per connection, a few connections at once, only file paths.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "app/instance/local_socket.h"

class QSocketNotifier;

namespace tavu {

class OpenRequestServer : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(OpenRequestServer)

 public:
  // A connection that has not sent a whole request by then is dropped.
  static constexpr std::chrono::milliseconds kReadTime{3000};
  // Connections open at once; a new one drops the oldest, so that connections held open
  // never keep a real later start out.
  static constexpr int kMaxConnections = 8;

  // `handler` receives the paths of each whole request, after the answer went out.
  explicit OpenRequestServer(std::function<void(const QStringList& paths)> handler,
                             QObject* parent = nullptr);
  ~OpenRequestServer() override;

  // Listens under the name, which only this Tavu may hold (its lock says so): a socket
  // left there by a run that crashed is removed first.
  bool Listen(const QString& name);

 private:
  class Connection;
  void Accept();
  // Reads what has come; true once the connection is done with (answered or dropped).
  bool Read(Connection& connection);
  void Drop(Connection* connection);

  std::function<void(const QStringList& paths)> handler_;
  QString name_;
  LocalSocket listener_;
  QSocketNotifier* accepting_ = nullptr;
  std::vector<Connection*> connections_;  // oldest first; owned through Qt's children
};

}  // namespace tavu
