// Reports the monotonic time of a widget's first paint on stdout, then quits.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace tavu::bench {

inline long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Prints "paint <ns>" at the first paint of the watched widget and runs `then`.
template <typename Then>
class FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(Then then) : then_(then) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint) {
      done_ = true;
      std::printf("paint %lld\n", MonotonicNanoseconds());
      std::fflush(stdout);
      QTimer::singleShot(0, this, [this] { then_(); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  Then then_;
  bool done_ = false;
};

}  // namespace tavu::bench
