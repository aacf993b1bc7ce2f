#include "app/instance/open_request_server.h"

#include <QLocalSocket>
#include <QTimer>
#include <memory>
#include <string_view>
#include <utility>

#include "app/instance/instance_logging.h"
#include "core/instance/open_request.h"

namespace tavu {

OpenRequestServer::OpenRequestServer(std::function<void(const QStringList& paths)> handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &OpenRequestServer::Accept);
}

bool OpenRequestServer::Listen(const QString& name) {
  QLocalServer::removeServer(name);
  if (server_.listen(name)) return true;
  qCWarning(lcInstance).noquote()
      << QStringLiteral("cannot listen for later starts at %1: %2").arg(name, server_.errorString());
  return false;
}

void OpenRequestServer::Accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    if (connections_ >= kMaxConnections) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    Watch(socket);
  }
}

void OpenRequestServer::Watch(QLocalSocket* socket) {
  ++connections_;
  connect(socket, &QObject::destroyed, this, [this] { --connections_; });
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  auto* limit = new QTimer(socket);
  limit->setSingleShot(true);
  connect(limit, &QTimer::timeout, socket, [socket] {
    qCWarning(lcInstance) << "a request to open files did not arrive in time; dropped";
    socket->abort();
  });
  limit->start(kReadTime);
  auto received = std::make_shared<QByteArray>();
  connect(socket, &QLocalSocket::readyRead, this, [this, socket, received, limit] {
    if (Read(socket, *received)) limit->stop();
  });
  // Bytes of a quick sender may be here already, and it may be gone.
  if (Read(socket, *received)) limit->stop();
  if (socket->state() == QLocalSocket::UnconnectedState) socket->deleteLater();
}

bool OpenRequestServer::Read(QLocalSocket* socket, QByteArray& received) {
  if (socket->bytesAvailable() <= 0) return false;
  // One byte past the bound is enough to refuse the request.
  received += socket->read(static_cast<qint64>(kMaxOpenRequestBytes) + 1 - received.size());
  OpenRequestRead read =
      ReadOpenRequest(std::string_view(received.constData(), static_cast<std::size_t>(received.size())));
  if (read.state == RequestState::Incomplete) return false;
  disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
  if (read.state == RequestState::Invalid) {
    qCWarning(lcInstance) << "a message on the local socket was not a request to open files; dropped";
    socket->abort();
    return true;
  }
  socket->write(kOpenRequestAnswer.data(), static_cast<qint64>(kOpenRequestAnswer.size()));
  socket->disconnectFromServer();
  QStringList paths;
  for (const std::string& path : read.paths) paths << QString::fromStdString(path);
  handler_(paths);
  return true;
}

}  // namespace tavu
