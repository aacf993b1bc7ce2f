#include "app/instance/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <utility>

#include "app/instance/instance_logging.h"
#include "app/instance/open_request_client.h"
#include "app/instance/open_request_server.h"

namespace tavu {
namespace {

// Requests kept while start-up is not ready for them.
constexpr std::size_t kMaxWaiting = 16;

// The lock is stale only when the run that made it has ended (the lock file names its
// process); a lock that is merely old belongs to a Tavu that runs long. A lock file
// that names no process (cut short by a crash while being written) is removed too,
// which Qt does only while no live process holds the file locked.
bool TakeLock(QLockFile& lock) {
  lock.setStaleLockTime(std::chrono::milliseconds::zero());
  if (lock.tryLock(std::chrono::milliseconds::zero())) return true;
  if (lock.error() != QLockFile::LockFailedError) return false;
  qint64 pid = 0;
  QString host;
  QString program;
  if (lock.getLockInfo(&pid, &host, &program)) return false;
  return lock.removeStaleLockFile() && lock.tryLock(std::chrono::milliseconds::zero());
}

}  // namespace

SingleInstance::SingleInstance(const QString& settingsFolder, QObject* parent)
    : QObject(parent), places_(InstancePlacesFor(settingsFolder)) {}

// The socket goes before the lock: closed later, it would remove the socket of a Tavu
// that took the freed lock meanwhile.
SingleInstance::~SingleInstance() {
  delete server_;
  server_ = nullptr;
}

SingleInstance::Claim SingleInstance::Take(const QStringList& files) {
  QDir().mkpath(QFileInfo(places_.lockFile).absolutePath());
  lock_ = std::make_unique<QLockFile>(places_.lockFile);
  if (!TakeLock(*lock_)) {
    if (lock_->error() != QLockFile::LockFailedError) {
      qCWarning(lcInstance).noquote()
          << QStringLiteral("cannot make the lock %1; another Tavu with these settings may run unseen")
                 .arg(places_.lockFile);
      lock_.reset();
      return Claim::Unguarded;
    }
    lock_.reset();
    return SendOpenRequest(places_.serverName, files, kPatience) ? Claim::HandedOn : Claim::NoAnswer;
  }
  server_ = new OpenRequestServer([this](const QStringList& paths) { Received(paths); }, this);
  server_->Listen(places_.serverName);
  return Claim::First;
}

void SingleInstance::SetReceiver(std::function<void(const QStringList& paths)> receiver) {
  receiver_ = std::move(receiver);
  std::vector<QStringList> waiting = std::exchange(waiting_, {});
  for (const QStringList& paths : waiting) Received(paths);
}

void SingleInstance::Received(const QStringList& paths) {
  if (receiver_)
    receiver_(paths);
  else if (waiting_.size() < kMaxWaiting)
    waiting_.push_back(paths);
}

}  // namespace tavu
