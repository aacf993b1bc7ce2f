#include "app/instance/open_request_server.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <string_view>
#include <utility>

#include "app/instance/instance_logging.h"
#include "core/instance/open_request.h"

namespace tavu {
namespace {

// The answer is a few bytes into an empty socket: it goes at once or never.
constexpr std::chrono::milliseconds kAnswerTime{200};

}  // namespace

// One later start's connection: its socket, what it sent so far and its time limit.
class OpenRequestServer::Connection : public QObject {
 public:
  Connection(LocalSocket accepted, QObject* parent)
      : QObject(parent), socket(std::move(accepted)), readable(socket.Handle(), QSocketNotifier::Read, this) {
    limit.setSingleShot(true);
  }
  LocalSocket socket;
  QSocketNotifier readable;
  QTimer limit{this};
  QByteArray received;
};

OpenRequestServer::OpenRequestServer(std::function<void(const QStringList& paths)> handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {}

// The name goes with the server, so a later start finds nobody rather than a dead socket.
OpenRequestServer::~OpenRequestServer() {
  delete accepting_;  // before its socket closes
  if (listener_.Valid()) RemoveLocalName(name_);
}

bool OpenRequestServer::Listen(const QString& name) {
  QString problem;
  listener_ = ListenLocal(name, problem);
  if (!listener_.Valid()) {
    qCWarning(lcInstance).noquote()
        << QStringLiteral("cannot listen for later starts at %1: %2").arg(name, problem);
    return false;
  }
  name_ = name;
  accepting_ = new QSocketNotifier(listener_.Handle(), QSocketNotifier::Read, this);
  connect(accepting_, &QSocketNotifier::activated, this, &OpenRequestServer::Accept);
  return true;
}

void OpenRequestServer::Accept() {
  for (LocalSocket socket = AcceptLocal(listener_); socket.Valid(); socket = AcceptLocal(listener_)) {
    auto* connection = new Connection(std::move(socket), this);
    // A quick sender's whole request may be here already.
    if (Read(*connection)) {
      Drop(connection);
      continue;
    }
    connections_.push_back(connection);
    connect(&connection->readable, &QSocketNotifier::activated, connection, [this, connection] {
      if (Read(*connection)) Drop(connection);
    });
    connect(&connection->limit, &QTimer::timeout, connection, [this, connection] {
      qCWarning(lcInstance) << "a request to open files did not arrive in time; dropped";
      Drop(connection);
    });
    connection->limit.start(kReadTime);
    if (connections_.size() > static_cast<std::size_t>(kMaxConnections)) {
      qCWarning(lcInstance) << "too many connections on the local socket; the oldest dropped";
      Drop(connections_.front());
    }
  }
}

void OpenRequestServer::Drop(Connection* connection) {
  connections_.erase(std::remove(connections_.begin(), connections_.end(), connection), connections_.end());
  connection->readable.setEnabled(false);
  connection->limit.stop();
  connection->socket = LocalSocket();
  connection->deleteLater();
}

bool OpenRequestServer::Read(Connection& connection) {
  QByteArray& received = connection.received;
  // One byte past the bound is enough to refuse the request.
  const LocalRead got =
      ReadLocal(connection.socket, received, static_cast<qsizetype>(kMaxOpenRequestBytes) + 1);
  const OpenRequestRead read =
      ReadOpenRequest(std::string_view(received.constData(), static_cast<std::size_t>(received.size())));
  if (read.state == RequestState::Incomplete) {
    if (got != LocalRead::Closed) return false;
    qCWarning(lcInstance) << "a request to open files ended half-way; dropped";
    return true;
  }
  if (read.state == RequestState::Invalid) {
    qCWarning(lcInstance) << "a message on the local socket was not a request to open files; dropped";
    return true;
  }
  WriteLocal(connection.socket,
             QByteArrayView(kOpenRequestAnswer.data(), static_cast<qsizetype>(kOpenRequestAnswer.size())),
             QDeadlineTimer(kAnswerTime));
  QStringList paths;
  for (const std::string& path : read.paths) paths << QString::fromStdString(path);
  handler_(paths);
  return true;
}

}  // namespace tavu
