// The running Tavu's end of the hand-over: a local socket where later starts of the same
// settings folder send the files they were given. What arrives is read as hostile: a
// bounded size and time per connection, a few connections at once, only file paths.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>
#include <chrono>
#include <functional>

class QLocalSocket;

namespace tavu {

class OpenRequestServer : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(OpenRequestServer)

 public:
  // A connection that has not sent a whole request by then is dropped.
  static constexpr std::chrono::milliseconds kReadTime{3000};
  // Connections beyond these are dropped at once.
  static constexpr int kMaxConnections = 8;

  // `handler` receives the paths of each whole request, after the answer went out.
  explicit OpenRequestServer(std::function<void(const QStringList& paths)> handler,
                             QObject* parent = nullptr);

  // Listens under the name, which only this Tavu may hold (its lock says so): a socket
  // left there by a run that crashed is removed first.
  bool Listen(const QString& name);

 private:
  void Accept();
  void Watch(QLocalSocket* socket);
  // Reads what has come; true once the request is whole or refused.
  bool Read(QLocalSocket* socket, QByteArray& received);

  QLocalServer server_;
  std::function<void(const QStringList& paths)> handler_;
  int connections_ = 0;
};

}  // namespace tavu
