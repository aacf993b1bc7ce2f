/*
 * Implements the local socket calls over POSIX AF_UNIX stream sockets. Each socket made here is
 * non-blocking and close-on-exec, so accepts and reads return at once, while connects, writes and
 * waits poll against a QDeadlineTimer through Await. LocalSocket owns one descriptor and closes it
 * when destroyed or move-assigned over; a moved-from socket holds -1. ListenLocal sets up the
 * listening socket under a temporary name and renames it into place. AcceptLocal, ReadLocal and
 * WriteLocal serve the connections it yields, and ConnectLocal opens the other end.
 */
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "app/instance/local_socket.h"

namespace tavu {
namespace {

constexpr int kBacklog = SOMAXCONN;

// Fills the address from the path in the file system's encoding; false for an empty path or one
// that leaves no room in sun_path for the terminating zero the memset supplies.
bool AddressOf(const QString& path, sockaddr_un& address) {
  const QByteArray bytes = QFile::encodeName(path);
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (bytes.isEmpty() || static_cast<std::size_t>(bytes.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return true;
}

LocalSocket NewSocket() {
  return LocalSocket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

// A deadline that never expires gives -1, which poll takes as waiting forever; otherwise the
// milliseconds left are capped at 1 << 30 so they fit an int.
int Milliseconds(const QDeadlineTimer& deadline) {
  const qint64 left = deadline.remainingTime();
  return left < 0 ? -1 : static_cast<int>(std::min<qint64>(left, 1 << 30));
}

// Waits for the events before the deadline; false when none came.
bool Await(int handle, short events, const QDeadlineTimer& deadline) {
  pollfd watched{handle, events, 0};
  for (;;) {
    // The timeout is recomputed on each pass, so a retry after EINTR waits only for what remains
    // of the deadline.
    const int ready = ::poll(&watched, 1, Milliseconds(deadline));
    if (ready > 0) return true;
    // Zero means the time ran out; any error but EINTR, or an expired deadline, also ends the wait
    // as a failure.
    if (ready == 0 || errno != EINTR || deadline.hasExpired()) return false;
  }
}

// Reads errno, so it must run before any other call can change it.
QString Problem() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace

LocalSocket::~LocalSocket() {
  if (handle_ >= 0) ::close(handle_);
}

// The moved-from socket is left at -1, so its destructor closes nothing.
LocalSocket::LocalSocket(LocalSocket&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

LocalSocket& LocalSocket::operator=(LocalSocket&& other) noexcept {
  // The self-check keeps a socket from closing its own handle when assigned to itself.
  if (this != &other) {
    if (handle_ >= 0) ::close(handle_);
    handle_ = std::exchange(other.handle_, -1);
  }
  return *this;
}

// Bound under a private name first, made the user's own and then moved to its name, so
// that no other user can reach it even for a moment.
LocalSocket ListenLocal(const QString& path, QString& problem) {
  // The temporary name sits beside the final one, so the rename stays within one folder.
  const QString unready = path + QStringLiteral(".new");
  sockaddr_un address{};
  sockaddr_un target{};
  // Both names must fit sun_path; the temporary one is four bytes longer, so a path near the limit
  // fails here.
  if (!AddressOf(unready, address) || !AddressOf(path, target)) {
    problem = QStringLiteral("the path is too long for a local socket");
    return {};
  }
  LocalSocket listener = NewSocket();
  if (!listener.Valid()) {
    problem = Problem();
    return {};
  }
  ::unlink(address.sun_path);
  // Under umask 077 the socket file is created for its owner alone; the old mask is restored right
  // after bind.
  const mode_t mask = ::umask(077);
  const int bound = ::bind(listener.Handle(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
  ::umask(mask);
  // The rename replaces whatever lies at the target. Any failed step reports errno as the problem
  // before the temporary name is removed, and the listener closes as it goes out of scope.
  if (bound != 0 || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 ||
      ::listen(listener.Handle(), kBacklog) != 0 || ::rename(address.sun_path, target.sun_path) != 0) {
    problem = Problem();
    ::unlink(address.sun_path);
    return {};
  }
  return listener;
}

// Only the path is unlinked; sockets already open stay usable.
void RemoveLocalName(const QString& path) { QFile::remove(path); }

LocalSocket AcceptLocal(const LocalSocket& listener) {
  for (;;) {
    // The accepted socket gets the same flags; an interrupted call is retried, and any other
    // failure, EAGAIN when nothing waits included, yields an invalid socket holding -1.
    const int handle = ::accept4(listener.Handle(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (handle >= 0 || errno != EINTR) return LocalSocket(handle);
  }
}

LocalSocket ConnectLocal(const QString& path, const QDeadlineTimer& deadline) {
  sockaddr_un address{};
  if (!AddressOf(path, address)) return {};
  LocalSocket socket = NewSocket();
  if (!socket.Valid()) return {};
  // A local connect may finish at once; otherwise EINPROGRESS means the socket turns writable when
  // the attempt ends.
  if (::connect(socket.Handle(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
    return socket;
  if (errno != EINPROGRESS || !Await(socket.Handle(), POLLOUT, deadline)) return {};
  int error = 0;
  socklen_t size = sizeof error;
  // Writability alone does not tell whether the connect succeeded: SO_ERROR holds the outcome.
  if (::getsockopt(socket.Handle(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) return {};
  return socket;
}

LocalRead ReadLocal(const LocalSocket& socket, QByteArray& into, qsizetype limit) {
  bool read = false;
  char buffer[4096];
  // Reads chunks until `into` reaches the limit: with limit 10 and 7 bytes held, only 3 are asked
  // for. With `into` already at the limit, the loop does not run and Nothing is returned.
  while (into.size() < limit) {
    const auto wanted = static_cast<std::size_t>(std::min<qsizetype>(limit - into.size(), sizeof buffer));
    const ssize_t got = ::recv(socket.Handle(), buffer, wanted, 0);
    if (got > 0) {
      into.append(buffer, static_cast<qsizetype>(got));
      read = true;
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    // A return of 0 means the peer ended its side; any other error counts as closed too. Bytes
    // appended earlier in the same call stay in `into`.
    return LocalRead::Closed;
  }
  return read ? LocalRead::Data : LocalRead::Nothing;
}

bool WriteLocal(const LocalSocket& socket, QByteArrayView bytes, const QDeadlineTimer& deadline) {
  qsizetype sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL: a peer gone away is a failed write, not a SIGPIPE.
    const ssize_t wrote = ::send(socket.Handle(), bytes.data() + sent,
                                 static_cast<std::size_t>(bytes.size() - sent), MSG_NOSIGNAL);
    if (wrote > 0) {
      sent += static_cast<qsizetype>(wrote);
      continue;
    }
    if (wrote < 0 && errno == EINTR) continue;
    // A full send buffer waits for room until the deadline; an expired deadline or any other error
    // fails the write, possibly after some bytes went out.
    if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && Await(socket.Handle(), POLLOUT, deadline))
      continue;
    return false;
  }
  return true;
}

bool WaitReadable(const LocalSocket& socket, const QDeadlineTimer& deadline) {
  // poll reports a closed peer as ready too, so a following ReadLocal returns Closed.
  return Await(socket.Handle(), POLLIN, deadline);
}

}  // namespace tavu
