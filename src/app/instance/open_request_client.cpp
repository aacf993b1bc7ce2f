#include "app/instance/open_request_client.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>
#include <string>
#include <vector>

#include "app/instance/instance_logging.h"
#include "core/instance/open_request.h"

namespace tavu {
namespace {

constexpr unsigned long kRetryMs = 100;

QByteArray RequestFor(const QStringList& paths) {
  std::vector<std::string> sent;
  for (const QString& path : paths) {
    const std::string bytes = path.toStdString();
    if (IsRequestPath(bytes) && sent.size() < kMaxOpenRequestPaths)
      sent.push_back(bytes);
    else
      qCWarning(lcInstance).noquote() << QStringLiteral("%1 not handed to the running Tavu").arg(path);
  }
  const std::string message = EncodeOpenRequest(sent);
  return QByteArray(message.data(), static_cast<qsizetype>(message.size()));
}

int Remaining(const QDeadlineTimer& deadline) { return static_cast<int>(deadline.remainingTime()); }

bool Answered(QLocalSocket& socket, const QDeadlineTimer& deadline) {
  const qint64 size = static_cast<qint64>(kOpenRequestAnswer.size());
  QByteArray answer;
  while (answer.size() < size && !deadline.hasExpired()) {
    if (socket.bytesAvailable() <= 0 && !socket.waitForReadyRead(Remaining(deadline))) break;
    answer += socket.read(size - answer.size());
  }
  return answer == QByteArray(kOpenRequestAnswer.data(), size);
}

}  // namespace

bool SendOpenRequest(const QString& serverName, const QStringList& paths,
                     std::chrono::milliseconds patience) {
  const QByteArray request = RequestFor(paths);
  const QDeadlineTimer deadline(patience);
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (socket.waitForConnected(Remaining(deadline))) {
      socket.write(request);
      return socket.waitForBytesWritten(Remaining(deadline)) && Answered(socket, deadline);
    }
    QThread::msleep(kRetryMs);
  }
  return false;
}

}  // namespace tavu
