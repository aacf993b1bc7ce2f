#include "ui/table/table_connection.h"

#include <mosquitto.h>

#include <algorithm>

#include "core/table/table_row.h"

namespace tavu {
namespace {

constexpr int kKeepAliveSeconds = 20;
constexpr int kConnectGraceMs = 5000;

QString MosquittoProblem(int code) { return QString::fromUtf8(mosquitto_strerror(code)); }

// The library's own set-up, once per process; its counterpart is left to the exit.
void InitLibrary() {
  static const bool ready = [] {
    mosquitto_lib_init();
    return true;
  }();
  (void)ready;
}

}  // namespace

TableConnection::TableConnection(QObject* parent) : QObject(parent) {
  InitLibrary();
  retry_.setSingleShot(true);
  connect(&retry_, &QTimer::timeout, this, &TableConnection::Retry);
}

TableConnection::~TableConnection() { Leave(); }

QString TableConnection::TopicOf(const QString& table) { return QStringLiteral("tavu/%1/rolls").arg(table); }

bool TableConnection::Join(const TableAddress& address) {
  Leave();
  address_ = address;
  retryMs_ = kFirstRetryMs;
  return Open();
}

bool TableConnection::Open() {
  const QByteArray id = address_.clientId.toUtf8();
  // clean_session false: the broker keeps our subscription and queues rows while we are away.
  client_ = mosquitto_new(id.constData(), false, this);
  if (client_ == nullptr) {
    SetState(State::Refused, MosquittoProblem(MOSQ_ERR_NOMEM));
    return false;
  }
  mosquitto_int_option(client_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
  mosquitto_connect_callback_set(client_, &TableConnection::OnConnect);
  mosquitto_disconnect_callback_set(client_, &TableConnection::OnDisconnect);
  mosquitto_publish_callback_set(client_, &TableConnection::OnPublish);
  mosquitto_message_callback_set(client_, &TableConnection::OnMessage);
  mosquitto_reconnect_delay_set(client_, 1, kMaxRetryMs / 1000, true);
  if (!address_.user.isEmpty()) {
    mosquitto_username_pw_set(client_, address_.user.toUtf8().constData(),
                              address_.password.isEmpty() ? nullptr : address_.password.toUtf8().constData());
  }
  if (address_.tls) {
    // The system's certificate authorities (OpenSSL's default paths, SSL_CERT_FILE too).
    mosquitto_int_option(client_, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
  }
  if (state_ != State::Retrying) SetState(State::Connecting);
  int code =
      mosquitto_connect_async(client_, address_.host.toUtf8().constData(), address_.port, kKeepAliveSeconds);
  if (code != MOSQ_ERR_SUCCESS && code != MOSQ_ERR_ERRNO && code != MOSQ_ERR_EAI) {
    SetState(State::Refused, MosquittoProblem(code));
    Close();
    return false;
  }
  // A first attempt that failed at the network is retried like any other.
  if (code != MOSQ_ERR_SUCCESS) SetState(State::Retrying, MosquittoProblem(code));
  code = mosquitto_loop_start(client_);
  if (code != MOSQ_ERR_SUCCESS) {
    SetState(State::Refused, MosquittoProblem(code));
    Close();
    return false;
  }
  // A slow handshake is given time before the client is made afresh.
  retry_.start(std::max(retryMs_, kConnectGraceMs));
  return true;
}

// Rows handed to the library but not yet taken by the broker go back to the outbox, to be
// sent again by the next connection.
void TableConnection::Close() {
  if (client_ == nullptr) return;
  mosquitto_disconnect(client_);
  mosquitto_loop_stop(client_, true);
  mosquitto_destroy(client_);
  client_ = nullptr;
  std::deque<QByteArray> unsent;
  for (auto& [id, row] : inflight_) unsent.push_back(std::move(row));
  inflight_.clear();
  for (QByteArray& row : outbox_) unsent.push_back(std::move(row));
  outbox_.swap(unsent);
  while (outbox_.size() > kOutboxLimit) outbox_.pop_front();
}

void TableConnection::Leave() {
  retry_.stop();
  if (client_ == nullptr) return;
  Close();
  if (state_ != State::Refused) SetState(State::Off);
}

void TableConnection::Publish(const QByteArray& row) {
  if (client_ != nullptr && state_ == State::Online) {
    const QByteArray topic = TopicOf(address_.table).toUtf8();
    int id = 0;
    if (mosquitto_publish(client_, &id, topic.constData(), static_cast<int>(row.size()), row.constData(), 1,
                          false) == MOSQ_ERR_SUCCESS) {
      inflight_[id] = row;
      return;
    }
  }
  if (outbox_.size() >= kOutboxLimit) outbox_.pop_front();
  outbox_.push_back(row);
}

void TableConnection::SendOutbox() {
  std::deque<QByteArray> waiting;
  waiting.swap(outbox_);
  for (const QByteArray& row : waiting) Publish(row);
}

void TableConnection::Retry() {
  if (client_ == nullptr || state_ == State::Online || state_ == State::Refused) return;
  Close();
  retryMs_ = std::min(retryMs_ * 2, kMaxRetryMs);
  Open();
}

void TableConnection::OnPublish(mosquitto* client, void* self, int id) {
  auto* connection = static_cast<TableConnection*>(self);
  QMetaObject::invokeMethod(
      connection,
      [connection, client, id] {
        if (client == connection->client_) connection->inflight_.erase(id);
      },
      Qt::QueuedConnection);
}

// A report of a client since closed is old news.
void TableConnection::OnConnect(mosquitto* client, void* self, int code) {
  auto* connection = static_cast<TableConnection*>(self);
  QMetaObject::invokeMethod(
      connection,
      [connection, client, code] {
        if (client == connection->client_) connection->Connected(code);
      },
      Qt::QueuedConnection);
}

void TableConnection::OnDisconnect(mosquitto* client, void* self, int code) {
  auto* connection = static_cast<TableConnection*>(self);
  QMetaObject::invokeMethod(
      connection,
      [connection, client, code] {
        if (client == connection->client_) connection->Disconnected(code);
      },
      Qt::QueuedConnection);
}

void TableConnection::OnMessage(mosquitto*, void* self, const mosquitto_message* message) {
  auto* connection = static_cast<TableConnection*>(self);
  const auto length = static_cast<std::size_t>(std::max(message->payloadlen, 0));
  // Only enough of an oversized message to tell the reader it is oversized.
  const qsizetype kept = static_cast<qsizetype>(std::min(length, kMaxTableRowBytes + 1));
  QByteArray bytes(static_cast<const char*>(message->payload), kept);
  QMetaObject::invokeMethod(
      connection, [connection, bytes] { emit connection->MessageArrived(bytes); }, Qt::QueuedConnection);
}

void TableConnection::Connected(int code) {
  if (client_ == nullptr) return;
  if (code != 0) {
    // Refused by the broker (a wrong password, say): stop rather than knock again.
    SetState(State::Refused, QString::fromUtf8(mosquitto_connack_string(code)));
    Leave();
    return;
  }
  retry_.stop();
  retryMs_ = kFirstRetryMs;
  const QByteArray topic = TopicOf(address_.table).toUtf8();
  mosquitto_subscribe(client_, nullptr, topic.constData(), 1);
  SetState(State::Online);
  SendOutbox();
}

void TableConnection::Disconnected(int code) {
  if (client_ == nullptr || state_ == State::Refused) return;
  SetState(State::Retrying, MosquittoProblem(code == 0 ? MOSQ_ERR_CONN_LOST : code));
  if (!retry_.isActive()) retry_.start(retryMs_);
}

void TableConnection::SetState(State state, const QString& problem) {
  if (state == state_ && problem == problem_) return;
  state_ = state;
  problem_ = problem;
  emit StateChanged();
}

}  // namespace tavu
