// SIGTERM, SIGHUP, SIGINT and SIGQUIT (a session's end, `kill`, a closed terminal,
// Ctrl+C and Ctrl+\ in it) as a request to quit, so that the settings and the roll log
// are stored as at Exit. The handler only writes a byte to a pipe; the event loop reads
// it and quits.
#pragma once

#include <QObject>
#include <array>
#include <functional>

class QSocketNotifier;

namespace tavu {

class QuitSignals : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(QuitSignals)

 public:
  // Installs the handlers, except for a signal the process was started to ignore;
  // `quit` runs in the event loop for each signal. Only one object at a time can hold
  // the signals: a second one installs nothing.
  explicit QuitSignals(std::function<void()> quit, QObject* parent = nullptr);
  // Gives the signals back their default action.
  ~QuitSignals() override;

  bool Installed() const { return installed_; }

 private:
  void Arrived();

  std::function<void()> quit_;
  int readEnd_ = -1;
  int writeEnd_ = -1;
  bool installed_ = false;
  std::array<bool, 4> handled_{};  // SIGTERM, SIGHUP, SIGINT, SIGQUIT
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tavu
