// The platform's own local stream socket for the hand-over between starts, so that a
// lone start maps no network library: a path in the user's runtime folder (AF_UNIX).
// Every call is non-blocking or bounded by a deadline. A Windows build puts a named pipe
// behind these same calls (not written yet).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QString>

namespace tavu {

// An owned socket, closed with its owner.
class LocalSocket {
 public:
  LocalSocket() = default;
  explicit LocalSocket(int handle) : handle_(handle) {}
  ~LocalSocket();
  LocalSocket(LocalSocket&& other) noexcept;
  LocalSocket& operator=(LocalSocket&& other) noexcept;
  LocalSocket(const LocalSocket&) = delete;
  LocalSocket& operator=(const LocalSocket&) = delete;

  bool Valid() const { return handle_ >= 0; }
  // What a socket notifier watches.
  int Handle() const { return handle_; }

 private:
  int handle_ = -1;
};

// Listens at the path for this user alone, removing whatever socket lies there first;
// invalid on failure, with the reason in `problem`.
LocalSocket ListenLocal(const QString& path, QString& problem);
// Removes the socket's name (the listening socket itself stays open until closed).
void RemoveLocalName(const QString& path);
// The next waiting connection; invalid when none waits.
LocalSocket AcceptLocal(const LocalSocket& listener);
// Connects to the path; invalid when nothing listens there or it is busy.
LocalSocket ConnectLocal(const QString& path, const QDeadlineTimer& deadline);

enum class LocalRead { Data, Nothing, Closed };
// Appends what has come, up to `limit` bytes in `into`, without waiting: Closed once the
// peer has ended its side or the socket failed.
LocalRead ReadLocal(const LocalSocket& socket, QByteArray& into, qsizetype limit);
// True once every byte is written before the deadline.
bool WriteLocal(const LocalSocket& socket, QByteArrayView bytes, const QDeadlineTimer& deadline);
// True once there is something to read (or the end) before the deadline.
bool WaitReadable(const LocalSocket& socket, const QDeadlineTimer& deadline);

}  // namespace tavu
