#include "app/instance/quit_signals.h"

#include <QSocketNotifier>
#include <array>
#include <utility>

#include "app/instance/instance_logging.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#endif

namespace tavu {

#ifdef Q_OS_UNIX
namespace {

constexpr std::array kQuitSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// The one value a signal handler can reach, which is given no context: the pipe's
// writing end while a QuitSignals holds the signals, else -1.
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<int> signalPipe{-1};

extern "C" void WriteQuitByte(int /*signal*/) {
  const int saved = errno;
  const char byte = 1;
  const int pipe = signalPipe.load();
  // A full pipe has a quit request waiting already: the byte may be lost.
  if (pipe >= 0) {
    const ssize_t written = ::write(pipe, &byte, 1);
    static_cast<void>(written);
  }
  errno = saved;
}

// A signal the starting process ignores (SIGHUP under nohup) stays ignored.
bool Ignored(int signal) {
  struct sigaction current {};
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void SetHandler(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> quit, QObject* parent)
    : QObject(parent), quit_(std::move(quit)) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
    qCWarning(lcInstance) << "no pipe for the quit signals; they end Tavu unsaved";
    return;
  }
  int none = -1;
  if (!signalPipe.compare_exchange_strong(none, ends[1])) {
    ::close(ends[0]);
    ::close(ends[1]);
    return;
  }
  readEnd_ = ends[0];
  writeEnd_ = ends[1];
  installed_ = true;
  notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::Arrived);
  static_assert(kQuitSignals.size() == std::tuple_size_v<decltype(handled_)>);
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
    handled_[i] = !Ignored(kQuitSignals[i]);
    if (handled_[i]) SetHandler(kQuitSignals[i], WriteQuitByte);
  }
}

QuitSignals::~QuitSignals() {
  if (!installed_) return;
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i)
    if (handled_[i]) SetHandler(kQuitSignals[i], SIG_DFL);
  signalPipe.store(-1);
  delete notifier_;
  ::close(readEnd_);
  ::close(writeEnd_);
}

void QuitSignals::Arrived() {
  char bytes[64];
  while (::read(readEnd_, bytes, sizeof bytes) > 0) {
  }
  quit_();
}

#else

// Elsewhere the platform ends a program by other means, which Qt turns into a quit.
QuitSignals::QuitSignals(std::function<void()> quit, QObject* parent)
    : QObject(parent), quit_(std::move(quit)) {}
QuitSignals::~QuitSignals() = default;
void QuitSignals::Arrived() { quit_(); }

#endif

}  // namespace tavu
