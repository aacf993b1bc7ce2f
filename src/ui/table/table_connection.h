// The connection to a table's message broker: libmosquitto's own network thread does
// the talking, and everything it reports is handed over to the Qt thread, so the
// windows never wait on the network. Rows made while away wait in an outbox and are
// sent once on reconnection.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <map>

struct mosquitto;
struct mosquitto_message;

namespace tavu {

struct TableAddress {
  QString host;
  int port = 1883;
  bool tls = true;
  QString user;
  QString password;
  QString table;     // the table's name: its rows travel on tavu/<table>/rolls
  QString clientId;  // stable for one Tavu at one table, so the broker keeps its rows while away
};

class TableConnection : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TableConnection)

 public:
  enum class State { Off, Connecting, Online, Retrying, Refused };
  static constexpr std::size_t kOutboxLimit = 2000;

  explicit TableConnection(QObject* parent = nullptr);
  ~TableConnection() override;

  // Starts connecting (and reconnecting, with a growing pause) in the background; false
  // with a problem when the address cannot even be tried.
  bool Join(const TableAddress& address);
  void Leave();
  // Sends a row to the table at QoS 1, or keeps it for the next connection.
  void Publish(const QByteArray& row);

  State CurrentState() const { return state_; }
  QString Problem() const { return problem_; }
  std::size_t Waiting() const { return outbox_.size(); }
  static QString TopicOf(const QString& table);

 signals:
  void StateChanged();
  // A message from the table; longer ones arrive cut to one byte over the reader's limit.
  void MessageArrived(const QByteArray& message);

 private:
  // Called on the network thread.
  static void OnConnect(mosquitto* client, void* self, int code);
  static void OnDisconnect(mosquitto* client, void* self, int code);
  static void OnMessage(mosquitto* client, void* self, const mosquitto_message* message);
  static void OnPublish(mosquitto* client, void* self, int id);

  void Connected(int code);
  void Disconnected(int code);
  void SetState(State state, const QString& problem = {});
  bool Open();
  void Close();
  void SendOutbox();
  void Retry();

  // The library's network thread gives up for good on some errors (a TLS connection
  // cut without a goodbye, with OpenSSL 3): while away, this timer starts a fresh
  // client, waiting twice as long each time up to kMaxRetryMs.
  static constexpr int kFirstRetryMs = 1000;
  static constexpr int kMaxRetryMs = 30000;
  QTimer retry_;
  int retryMs_ = kFirstRetryMs;

  mosquitto* client_ = nullptr;
  TableAddress address_;
  State state_ = State::Off;
  QString problem_;
  std::deque<QByteArray> outbox_;
  std::map<int, QByteArray> inflight_;  // handed to the library, not yet taken by the broker
};

}  // namespace tavu
