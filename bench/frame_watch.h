// The end of a frame, as the benchmark's probes time it: the moment the event whose
// handling painted a watched window (every widget in it, and the flush of the window's
// backing store to the platform) has been handled, not the start of its first paint event.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <ctime>
#include <functional>

namespace tavu::bench {

inline long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// An application that tells when the next frame of a window is done. Paint events are
// sent from inside the handling of another event (an expose or an update request), so
// the frame is done when the outermost event that saw a paint has been handled.
template <typename App>
class FrameTimedApplication : public App {
 public:
  using App::App;

  // `done` gets the monotonic time at the end of the next frame that paints `window`
  // (any window when it is nullptr), once.
  void WatchNextFrame(const QWidget* window, std::function<void(long long)> done) {
    window_ = window;
    painted_ = false;
    done_ = std::move(done);
  }

  bool notify(QObject* receiver, QEvent* event) override {
    if (done_ && event->type() == QEvent::Paint && receiver->isWidgetType() &&
        (window_ == nullptr || static_cast<QWidget*>(receiver)->window() == window_))
      painted_ = true;
    ++depth_;
    const bool handled = App::notify(receiver, event);
    --depth_;
    if (depth_ == 0 && painted_ && done_) {
      const long long end = MonotonicNanoseconds();
      painted_ = false;
      std::function<void(long long)> done = std::move(done_);
      done_ = nullptr;
      done(end);
    }
    return handled;
  }

 private:
  const QWidget* window_ = nullptr;
  std::function<void(long long)> done_;
  int depth_ = 0;
  bool painted_ = false;
};

}  // namespace tavu::bench
