#include "ui/widgets/frame_animation.h"

#include <QPainter>

namespace tavu {

FrameAnimation::FrameAnimation(QWidget* parent) : QWidget(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &FrameAnimation::NextFrame);
}

void FrameAnimation::SetFrames(std::vector<QPixmap> frames) {
  Stop();
  frames_ = std::move(frames);
  current_ = 0;
  update();
}

void FrameAnimation::Play(int framesPerSecond) {
  current_ = 0;
  update();
  if (frames_.empty() || framesPerSecond <= 0) return;
  timer_.start(1000 / framesPerSecond);
}

void FrameAnimation::Stop() { timer_.stop(); }

void FrameAnimation::NextFrame() {
  if (frames_.empty()) return;
  current_ = (current_ + 1) % FrameCount();
  update();
}

void FrameAnimation::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (frames_.empty()) return;
  const QPixmap& frame = frames_[static_cast<std::size_t>(current_)];
  painter.drawPixmap((width() - frame.width()) / 2, (height() - frame.height()) / 2, frame);
}

}  // namespace tavu
