// The connection to a table's message broker: libmosquitto's own network thread does
// the talking, and everything it reports is handed over to the Qt thread, so the
// windows never wait on the network. Rows made while away wait in an outbox; after a
// reconnection to a broker that lost our session they go out with the rows of the last
// minutes, which it may have lost (peers drop what they already have).
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <thread>
#include <utility>

struct mosquitto;
struct mosquitto_message;

namespace tavu {

struct TableAddress {
  QString host;
  int port = 1883;
  bool tls = true;
  QString user;
  QString password;
  QString table;     // the table's name: its messages travel under tavu/<table>/
  QString clientId;  // stable for one Tavu at one table, so the broker keeps its rows while away
};

class TableConnection : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TableConnection)

 public:
  // Unreachable: never answered since the last try began (Why() says how); Retrying: lost
  // after being at the table; Refused: the server said no, and no more is tried.
  enum class State { Off, Connecting, Online, Retrying, Unreachable, Refused };
  enum class Failure {
    None,
    PortRefused,          // nothing listens on that port
    NoAnswer,             // no answer within kAnswerMs
    Tls,                  // the secure connection failed (Problem() has the library's words)
    ClosedEarly,          // closed by the server before it answered (TLS expected, say)
    Lost,                 // a connection that was up went down
    Other,                // Problem() has the library's words
    ServerRefused,        // the server refused the connection (a wrong password, say)
    SubscriptionRefused,  // the server would not hand us the table's rows
    PublicationRefused,   // a row of ours could not be sent to the table
  };
  static constexpr std::size_t kOutboxLimit = 2000;
  static constexpr int kAnswerMs = 5000;
  static constexpr qint64 kResendMs = qint64{5} * 60'000;  // own rows sent again after a reconnection
  static constexpr std::size_t kBurst = 40;                // rows sent at once; the rest a second later

  explicit TableConnection(QObject* parent = nullptr);
  ~TableConnection() override;

  // Starts connecting (and reconnecting, with a growing pause) in the background; false
  // with a problem when the address cannot even be tried.
  bool Join(const TableAddress& address);
  void Leave();
  // Sends a message to a topic of the table at QoS 1, never retained, or keeps it for the
  // next connection; rows are sent again after a reconnection to a broker that lost us.
  void Publish(const QByteArray& topic, const QByteArray& message);
  // Sends a message now, if at the table, and never again (a greeting, the roster, a probe).
  void PublishOnce(const QByteArray& topic, const QByteArray& message);

  State CurrentState() const { return state_; }
  Failure Why() const { return failure_; }
  QString Problem() const { return problem_; }
  std::size_t Waiting() const { return outbox_.size(); }

 signals:
  void StateChanged();
  // A message from the table, with its topic; longer ones arrive cut to one byte over the
  // reader's limit.
  void MessageArrived(const QByteArray& topic, const QByteArray& message);
  // A message the broker kept from before (retained) was dropped unread.
  void RetainedDropped();

 private:
  // Called on the network thread (the log also on ours, while connecting).
  static void OnConnect(mosquitto* client, void* self, int code, int flags);
  static void OnDisconnect(mosquitto* client, void* self, int code);
  static void OnMessage(mosquitto* client, void* self, const mosquitto_message* message);
  static void OnPublish(mosquitto* client, void* self, int id);
  static void OnSubscribe(mosquitto* client, void* self, int id, int count, const int* granted);
  static void OnLog(mosquitto* client, void* self, int level, const char* text);
  // Runs `step` on the Qt thread while the client that reports is still the one in use.
  void Later(std::function<void()> step);

  void Connected(int code, bool sessionKept);
  void Subscribed(bool granted);
  void Disconnected(int code);
  void LibraryError(const QString& text);
  void SetState(State state, Failure failure = Failure::None, const QString& problem = {});
  void Unreachable(Failure failure, const QString& problem = {});
  void Refuse(Failure failure, const QString& problem);
  bool Open();
  void Close();
  using Outgoing = std::pair<QByteArray, QByteArray>;  // topic, message
  void Send(const Outgoing& message);
  void QueueRecentRows();
  void Drain();
  void Retry();
  bool Away() const { return state_ != State::Online && state_ != State::Off && state_ != State::Refused; }

  // The library's network thread gives up for good on some errors (a TLS connection
  // cut without a goodbye, with OpenSSL 3): while away, this timer starts a fresh
  // client, waiting twice as long each time up to kMaxRetryMs.
  static constexpr int kFirstRetryMs = 1000;
  static constexpr int kMaxRetryMs = 30000;
  QTimer retry_;
  QTimer pace_;  // sends the rest of a long outbox, kBurst rows a second
  int retryMs_ = kFirstRetryMs;

  mosquitto* client_ = nullptr;
  std::atomic<int> generation_ = 0;  // clients closed so far
  bool answered_ = false;            // the client in use has had the broker's answer
  bool sessionKept_ = false;         // the broker knew us from before at the last connection
  bool told_ = false;                // why the client in use is not at the table has been told
  TableAddress address_;
  State state_ = State::Off;
  Failure failure_ = Failure::None;
  QString problem_;
  std::deque<Outgoing> outbox_;
  std::map<int, Outgoing> inflight_;                // handed to the library, not yet taken by the broker
  std::deque<std::pair<qint64, Outgoing>> recent_;  // own rows with when they were made
  QElapsedTimer clock_;
  std::thread::id ownThread_;  // the Qt thread this connection lives on
};

}  // namespace tavu
