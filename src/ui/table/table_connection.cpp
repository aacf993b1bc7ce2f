#include "ui/table/table_connection.h"

#include <mosquitto.h>

#include "core/table/table_row.h"

namespace tavu {
namespace {

constexpr int kKeepAliveSeconds = 20;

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

TableConnection::TableConnection(QObject* parent) : QObject(parent) { InitLibrary(); }

TableConnection::~TableConnection() { Leave(); }

QString TableConnection::TopicOf(const QString& table) { return QStringLiteral("tavu/%1/rolls").arg(table); }

bool TableConnection::Join(const TableAddress& address) {
  Leave();
  address_ = address;
  const QByteArray id = address.clientId.toUtf8();
  // clean_session false: the broker keeps our subscription and queues rows while we are away.
  client_ = mosquitto_new(id.constData(), false, this);
  if (client_ == nullptr) {
    SetState(State::Refused, MosquittoProblem(MOSQ_ERR_NOMEM));
    return false;
  }
  mosquitto_int_option(client_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
  mosquitto_connect_callback_set(client_, &TableConnection::OnConnect);
  mosquitto_disconnect_callback_set(client_, &TableConnection::OnDisconnect);
  mosquitto_message_callback_set(client_, &TableConnection::OnMessage);
  mosquitto_reconnect_delay_set(client_, 1, 30, true);
  if (!address.user.isEmpty()) {
    mosquitto_username_pw_set(client_, address.user.toUtf8().constData(),
                              address.password.isEmpty() ? nullptr : address.password.toUtf8().constData());
  }
  if (address.tls) {
    // The system's certificate authorities (OpenSSL's default paths, SSL_CERT_FILE too).
    mosquitto_int_option(client_, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
  }
  SetState(State::Connecting);
  int code =
      mosquitto_connect_async(client_, address.host.toUtf8().constData(), address.port, kKeepAliveSeconds);
  if (code != MOSQ_ERR_SUCCESS && code != MOSQ_ERR_ERRNO && code != MOSQ_ERR_EAI) {
    SetState(State::Refused, MosquittoProblem(code));
    Leave();
    return false;
  }
  // A first attempt that failed at the network is retried by the loop like any other.
  if (code != MOSQ_ERR_SUCCESS) SetState(State::Retrying, MosquittoProblem(code));
  code = mosquitto_loop_start(client_);
  if (code != MOSQ_ERR_SUCCESS) {
    SetState(State::Refused, MosquittoProblem(code));
    Leave();
    return false;
  }
  return true;
}

void TableConnection::Leave() {
  if (client_ == nullptr) return;
  mosquitto_disconnect(client_);
  mosquitto_loop_stop(client_, true);
  mosquitto_destroy(client_);
  client_ = nullptr;
  if (state_ != State::Refused) SetState(State::Off);
}

void TableConnection::Publish(const QByteArray& row) {
  if (client_ != nullptr && state_ == State::Online) {
    const QByteArray topic = TopicOf(address_.table).toUtf8();
    if (mosquitto_publish(client_, nullptr, topic.constData(), static_cast<int>(row.size()), row.constData(),
                          1, false) == MOSQ_ERR_SUCCESS)
      return;
  }
  if (outbox_.size() >= kOutboxLimit) outbox_.pop_front();
  outbox_.push_back(row);
}

void TableConnection::SendOutbox() {
  std::deque<QByteArray> waiting;
  waiting.swap(outbox_);
  for (const QByteArray& row : waiting) Publish(row);
}

void TableConnection::OnConnect(mosquitto*, void* self, int code) {
  auto* connection = static_cast<TableConnection*>(self);
  QMetaObject::invokeMethod(
      connection, [connection, code] { connection->Connected(code); }, Qt::QueuedConnection);
}

void TableConnection::OnDisconnect(mosquitto*, void* self, int code) {
  auto* connection = static_cast<TableConnection*>(self);
  QMetaObject::invokeMethod(
      connection, [connection, code] { connection->Disconnected(code); }, Qt::QueuedConnection);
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
  const QByteArray topic = TopicOf(address_.table).toUtf8();
  mosquitto_subscribe(client_, nullptr, topic.constData(), 1);
  SetState(State::Online);
  SendOutbox();
}

void TableConnection::Disconnected(int code) {
  if (client_ == nullptr || state_ == State::Refused) return;
  SetState(State::Retrying, MosquittoProblem(code == 0 ? MOSQ_ERR_CONN_LOST : code));
}

void TableConnection::SetState(State state, const QString& problem) {
  if (state == state_ && problem == problem_) return;
  state_ = state;
  problem_ = problem;
  emit StateChanged();
}

}  // namespace tavu
