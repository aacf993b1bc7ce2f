/*
 * Carries out a later start's side of the hand-over. The file paths are encoded into one request,
 * then a connection to the running instance's socket is attempted, with a short pause between
 * failed attempts, until the patience runs out. The first connection made gets the request and
 * must return the exact answer bytes within the same deadline; no further connection is tried
 * after that, whatever the outcome.
 */
#include "app/instance/open_request_client.h"

#include <QDeadlineTimer>
#include <QThread>
#include <string>
#include <vector>

#include "app/instance/instance_logging.h"
#include "app/instance/local_socket.h"
#include "core/instance/open_request.h"

namespace tavu {
namespace {

constexpr unsigned long kRetryMs = 100;

QByteArray RequestFor(const QStringList& paths) {
  std::vector<std::string> sent;
  for (const QString& path : paths) {
    const std::string bytes = path.toStdString();
    // A path is kept only when IsRequestPath accepts it and fewer than kMaxOpenRequestPaths are
    // kept so far; others are dropped with a warning, and the request goes out even when none
    // remain.
    if (IsRequestPath(bytes) && sent.size() < kMaxOpenRequestPaths)
      sent.push_back(bytes);
    else
      qCWarning(lcInstance).noquote() << QStringLiteral("%1 not handed to the running Tavu").arg(path);
  }
  const std::string message = EncodeOpenRequest(sent);
  return QByteArray(message.data(), static_cast<qsizetype>(message.size()));
}

bool Answered(const LocalSocket& socket, const QDeadlineTimer& deadline) {
  const auto size = static_cast<qsizetype>(kOpenRequestAnswer.size());
  QByteArray answer;
  // Reads until the answer's length is reached, the deadline passes or the peer closes; the limit
  // keeps extra bytes out, so a shorter or different reply fails the comparison.
  while (answer.size() < size && WaitReadable(socket, deadline))
    if (ReadLocal(socket, answer, size) == LocalRead::Closed) break;
  return answer == QByteArray(kOpenRequestAnswer.data(), size);
}

}  // namespace

bool SendOpenRequest(const QString& serverName, const QStringList& paths,
                     std::chrono::milliseconds patience) {
  const QByteArray request = RequestFor(paths);
  const QDeadlineTimer deadline(patience);
  while (!deadline.hasExpired()) {
    const LocalSocket socket = ConnectLocal(serverName, deadline);
    if (socket.Valid()) return WriteLocal(socket, request, deadline) && Answered(socket, deadline);
    // Nothing listening, busy or failed: the running instance may still be setting up its socket,
    // so it is asked again after a pause.
    QThread::msleep(kRetryMs);
  }
  return false;
}

}  // namespace tavu
