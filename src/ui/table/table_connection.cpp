#include "ui/table/table_connection.h"

#include <mosquitto.h>

#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

#include "core/table/table_row.h"
#include "core/table/table_topic.h"

namespace tavu {
namespace {

constexpr int kKeepAliveSeconds = 20;
constexpr int kRefusedGrant = 0x80;  // SUBACK's failure code

QString MosquittoProblem(int code) { return QString::fromUtf8(mosquitto_strerror(code)); }

// The library's own set-up, once per process; its counterpart is left to the exit.
void InitLibrary() {
  static const bool ready = [] {
    mosquitto_lib_init();
    return true;
  }();
  (void)ready;
}

// OpenSSL's words without its codes: "certificate verify failed".
QString TlsWords(const QString& text) {
  const qsizetype cut = text.lastIndexOf(QStringLiteral("::"));
  return cut >= 0 ? text.mid(cut + 2).trimmed() : text.trimmed();
}

}  // namespace

TableConnection::TableConnection(QObject* parent) : QObject(parent) {
  InitLibrary();
  ownThread_ = std::this_thread::get_id();
  clock_.start();
  retry_.setSingleShot(true);
  connect(&retry_, &QTimer::timeout, this, &TableConnection::Retry);
  pace_.setSingleShot(true);
  pace_.setInterval(1000);
  connect(&pace_, &QTimer::timeout, this, &TableConnection::Drain);
}

TableConnection::~TableConnection() { Leave(); }

bool TableConnection::Join(const TableAddress& address) {
  Leave();
  address_ = address;
  retryMs_ = kFirstRetryMs;
  recent_.clear();
  SetState(State::Connecting);
  return Open();
}

bool TableConnection::Open() {
  const QByteArray id = address_.clientId.toUtf8();
  // clean_session false: the broker keeps our subscription and queues rows while we are away.
  client_ = mosquitto_new(id.constData(), false, this);
  if (client_ == nullptr) {
    Refuse(Failure::Other, MosquittoProblem(MOSQ_ERR_NOMEM));
    return false;
  }
  answered_ = false;
  told_ = false;
  mosquitto_int_option(client_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
  mosquitto_connect_with_flags_callback_set(client_, &TableConnection::OnConnect);
  mosquitto_disconnect_callback_set(client_, &TableConnection::OnDisconnect);
  mosquitto_publish_callback_set(client_, &TableConnection::OnPublish);
  mosquitto_message_callback_set(client_, &TableConnection::OnMessage);
  mosquitto_subscribe_callback_set(client_, &TableConnection::OnSubscribe);
  mosquitto_log_callback_set(client_, &TableConnection::OnLog);
  mosquitto_reconnect_delay_set(client_, 1, kMaxRetryMs / 1000, true);
  if (!address_.user.isEmpty()) {
    mosquitto_username_pw_set(client_, address_.user.toUtf8().constData(),
                              address_.password.isEmpty() ? nullptr : address_.password.toUtf8().constData());
  }
  if (address_.tls) {
    // The system's certificate authorities (OpenSSL's default paths, SSL_CERT_FILE too).
    mosquitto_int_option(client_, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
  }
  const int code =
      mosquitto_connect_async(client_, address_.host.toUtf8().constData(), address_.port, kKeepAliveSeconds);
  const int error = errno;
  // A first attempt that failed at the network is told now, and retried like any other.
  switch (code) {
    case MOSQ_ERR_SUCCESS:
      break;
    case MOSQ_ERR_ERRNO:
      if (error == ECONNREFUSED)
        Unreachable(Failure::PortRefused);
      else
        Unreachable(Failure::Other, QString::fromLocal8Bit(std::strerror(error)));
      break;
    case MOSQ_ERR_EAI:
      Unreachable(Failure::Other, MosquittoProblem(code));
      break;
    case MOSQ_ERR_TLS:
      // The library's log has told OpenSSL's words already, when it had them.
      if (!told_) Unreachable(Failure::Tls, MosquittoProblem(code));
      break;
    default:
      Refuse(Failure::Other, MosquittoProblem(code));
      return false;
  }
  const int started = mosquitto_loop_start(client_);
  if (started != MOSQ_ERR_SUCCESS) {
    Refuse(Failure::Other, MosquittoProblem(started));
    return false;
  }
  // No answer within kAnswerMs is told, and the client is made afresh.
  retry_.start(std::max(retryMs_, kAnswerMs));
  return true;
}

// Rows handed to the library but not yet taken by the broker go back to the outbox, to be
// sent again by the next connection.
void TableConnection::Close() {
  pace_.stop();
  if (client_ == nullptr) return;
  // Asked to end rather than cancelled: a thread cancelled while it hands a report over
  // would leave Qt's event queue half-written.
  mosquitto_disconnect(client_);
  mosquitto_loop_stop(client_, false);
  mosquitto_destroy(client_);
  client_ = nullptr;
  ++generation_;
  std::deque<Outgoing> unsent;
  for (auto& [id, row] : inflight_) unsent.push_back(std::move(row));
  inflight_.clear();
  for (Outgoing& row : outbox_) unsent.push_back(std::move(row));
  outbox_.swap(unsent);
  while (outbox_.size() > kOutboxLimit) outbox_.pop_front();
}

void TableConnection::Leave() {
  retry_.stop();
  if (client_ == nullptr) return;
  Close();
  if (state_ != State::Refused) SetState(State::Off);
}

void TableConnection::PublishOnce(const QByteArray& topic, const QByteArray& message) {
  if (client_ == nullptr || state_ != State::Online) return;
  mosquitto_publish(client_, nullptr, topic.constData(), static_cast<int>(message.size()),
                    message.constData(), 1, false);
}

void TableConnection::Publish(const QByteArray& topic, const QByteArray& message) {
  const Outgoing row{topic, message};
  recent_.emplace_back(clock_.elapsed(), row);
  while (recent_.size() > kOutboxLimit || clock_.elapsed() - recent_.front().first > kResendMs)
    recent_.pop_front();
  if (state_ == State::Online && outbox_.empty()) {
    Send(row);
    return;
  }
  if (outbox_.size() >= kOutboxLimit) outbox_.pop_front();
  outbox_.push_back(row);
}

void TableConnection::Send(const Outgoing& row) {
  if (client_ == nullptr || state_ != State::Online) {
    outbox_.push_back(row);
    return;
  }
  int id = 0;
  const int code = mosquitto_publish(client_, &id, row.first.constData(), static_cast<int>(row.second.size()),
                                     row.second.constData(), 1, false);
  if (code == MOSQ_ERR_SUCCESS) {
    inflight_[id] = row;
    return;
  }
  outbox_.push_back(row);
  // The library refuses the row itself (a topic or size it will not send): no use trying again.
  if (code != MOSQ_ERR_NO_CONN && code != MOSQ_ERR_CONN_LOST && code != MOSQ_ERR_NOMEM) {
    Refuse(Failure::PublicationRefused, MosquittoProblem(code));
  }
}

// After a reconnection to a broker that lost our session (restarted without its store),
// the rows of the last minutes go again: it may have lost them before they reached
// everyone, and peers drop the ones they have. A broker that kept the session kept the
// rows it took too.
void TableConnection::QueueRecentRows() {
  const qint64 now = clock_.elapsed();
  std::set<Outgoing> again;
  std::deque<Outgoing> rows;
  for (const auto& [when, row] : recent_)
    if (now - when <= kResendMs) again.insert(row);
  for (Outgoing& row : outbox_)
    if (!again.contains(row)) rows.push_back(std::move(row));
  for (const auto& [when, row] : recent_)
    if (again.erase(row) > 0) rows.push_back(row);
  outbox_.swap(rows);
}

// Sends kBurst rows of the outbox now and the rest a second later, so that peers' flood
// gates take them all.
void TableConnection::Drain() {
  std::size_t sent = 0;
  while (!outbox_.empty() && state_ == State::Online && sent++ < kBurst) {
    Outgoing row = std::move(outbox_.front());
    outbox_.pop_front();
    Send(row);
  }
  if (!outbox_.empty() && state_ == State::Online) pace_.start();
}

void TableConnection::Retry() {
  if (client_ == nullptr || state_ == State::Online || state_ == State::Refused) return;
  if (!answered_ && !told_) Unreachable(Failure::NoAnswer);
  Close();
  retryMs_ = std::min(retryMs_ * 2, kMaxRetryMs);
  Open();
}

// A report of a client since closed is old news. Clients are told apart by the number of
// closes, not by address: a new client may well take the address of the last.
void TableConnection::Later(std::function<void()> step) {
  const int generation = generation_.load();
  QMetaObject::invokeMethod(
      this,
      [this, generation, step = std::move(step)] {
        if (generation == generation_.load() && client_ != nullptr) step();
      },
      Qt::QueuedConnection);
}

void TableConnection::OnPublish(mosquitto*, void* self, int id) {
  auto* connection = static_cast<TableConnection*>(self);
  connection->Later([connection, id] { connection->inflight_.erase(id); });
}

void TableConnection::OnConnect(mosquitto*, void* self, int code, int flags) {
  auto* connection = static_cast<TableConnection*>(self);
  const bool kept = (flags & 1) != 0;  // CONNACK's session present
  connection->Later([connection, code, kept] { connection->Connected(code, kept); });
}

void TableConnection::OnDisconnect(mosquitto*, void* self, int code) {
  auto* connection = static_cast<TableConnection*>(self);
  connection->Later([connection, code] { connection->Disconnected(code); });
}

void TableConnection::OnSubscribe(mosquitto*, void* self, int, int count, const int* granted) {
  auto* connection = static_cast<TableConnection*>(self);
  const bool ok = count > 0 && granted != nullptr && granted[0] != kRefusedGrant;
  connection->Later([connection, ok] { connection->Subscribed(ok); });
}

void TableConnection::OnLog(mosquitto*, void* self, int level, const char* text) {
  if (level != MOSQ_LOG_ERR || text == nullptr) return;
  auto* connection = static_cast<TableConnection*>(self);
  const QString words = QString::fromUtf8(text);
  // Asked by no Qt function: one on the library's thread would adopt it into Qt.
  if (std::this_thread::get_id() == connection->ownThread_) {
    if (connection->client_ != nullptr) connection->LibraryError(words);
    return;
  }
  connection->Later([connection, words] { connection->LibraryError(words); });
}

void TableConnection::OnMessage(mosquitto*, void* self, const mosquitto_message* message) {
  auto* connection = static_cast<TableConnection*>(self);
  // A retained message is an old one the broker hands to every newcomer: never a row.
  if (message->retain) {
    connection->Later([connection] { emit connection->RetainedDropped(); });
    return;
  }
  const auto length = static_cast<std::size_t>(std::max(message->payloadlen, 0));
  // Only enough of an oversized message to tell the reader it is oversized.
  const qsizetype kept = static_cast<qsizetype>(std::min(length, kMaxTableRowBytes + 1));
  QByteArray bytes(static_cast<const char*>(message->payload), kept);
  QByteArray topic(message->topic != nullptr ? message->topic : "");
  connection->Later([connection, topic, bytes] { emit connection->MessageArrived(topic, bytes); });
}

// The first error a client reports before it is at the table says why it is not.
void TableConnection::LibraryError(const QString& text) {
  if (told_ || answered_) return;
  const bool tls = text.contains(QStringLiteral("SSL")) || text.contains(QStringLiteral("TLS"));
  Unreachable(tls ? Failure::Tls : Failure::Other, tls ? TlsWords(text) : text.trimmed());
}

void TableConnection::Connected(int code, bool sessionKept) {
  answered_ = true;
  sessionKept_ = sessionKept;
  if (code != 0) {
    // Refused by the broker (a wrong password, say): stop rather than knock again.
    Refuse(Failure::ServerRefused, QString::fromUtf8(mosquitto_connack_string(code)));
    return;
  }
  retry_.stop();
  retryMs_ = kFirstRetryMs;
  const QByteArray topic = QByteArray::fromStdString(TableTopicFilter(address_.table.toStdString()));
  const int subscribed = mosquitto_subscribe(client_, nullptr, topic.constData(), 1);
  if (subscribed != MOSQ_ERR_SUCCESS && subscribed != MOSQ_ERR_NO_CONN)
    Refuse(Failure::SubscriptionRefused, MosquittoProblem(subscribed));
}

// At the table only once the broker has granted the subscription.
void TableConnection::Subscribed(bool granted) {
  if (!granted) {
    Refuse(Failure::SubscriptionRefused, {});
    return;
  }
  SetState(State::Online);
  if (!sessionKept_) QueueRecentRows();
  Drain();
}

void TableConnection::Disconnected(int code) {
  if (state_ == State::Refused) return;
  if (!answered_) {
    if (!told_) Unreachable(Failure::ClosedEarly);
  } else {
    SetState(State::Retrying, Failure::Lost, MosquittoProblem(code == 0 ? MOSQ_ERR_CONN_LOST : code));
    // The library tries again with this client: its answer is awaited afresh.
    answered_ = false;
    told_ = false;
  }
  if (!retry_.isActive()) retry_.start(std::max(retryMs_, kAnswerMs));
}

void TableConnection::Unreachable(Failure failure, const QString& problem) {
  told_ = true;
  SetState(State::Unreachable, failure, problem);
}

// Stops trying: the server said no, or the row or the table cannot be sent.
void TableConnection::Refuse(Failure failure, const QString& problem) {
  retry_.stop();
  SetState(State::Refused, failure, problem);
  Close();
}

void TableConnection::SetState(State state, Failure failure, const QString& problem) {
  if (state == state_ && failure == failure_ && problem == problem_) return;
  state_ = state;
  failure_ = failure;
  problem_ = problem;
  emit StateChanged();
}

}  // namespace tavu
