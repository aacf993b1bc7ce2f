// Runs a piece of start-up work right after a window's first frame, or before the
// program handles any input, close or quit request that comes earlier, whichever is
// first; once.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace tavu {

class FirstFrameTrigger : public QObject {
 public:
  // Watches the events of the whole program for `window`'s first paint. Create it after
  // every other application-wide event filter is installed, so that it sees each event
  // before them.
  FirstFrameTrigger(QWidget* window, std::function<void()> work);
  ~FirstFrameTrigger() override;
  FirstFrameTrigger(const FirstFrameTrigger&) = delete;
  FirstFrameTrigger& operator=(const FirstFrameTrigger&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RunNow();

  QWidget* window_;
  std::function<void()> work_;
  QTimer fallback_;
};

}  // namespace tavu
