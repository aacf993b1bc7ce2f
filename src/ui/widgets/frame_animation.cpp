/*
 * Holds a frame count, a painter callback and the current frame. A precise timer advances the
 * frame and wraps it to 0, and each paint hands the callback the widget's rect and the current
 * frame.
 */
#include "ui/widgets/frame_animation.h"

#include <QPainter>
#include <algorithm>

namespace tavu {

FrameAnimation::FrameAnimation(QWidget* parent) : QWidget(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &FrameAnimation::NextFrame);
}

void FrameAnimation::SetFrames(int count, FramePainter painter) {
  Stop();
  // Without a painter the count is 0, so painting and stepping do nothing.
  count_ = painter ? std::max(count, 0) : 0;
  painter_ = std::move(painter);
  current_ = 0;
  update();
}

void FrameAnimation::Play(int framesPerSecond) {
  current_ = 0;
  update();
  if (count_ == 0 || framesPerSecond <= 0) return;
  // The interval is in whole milliseconds: 30 frames per second gives 33 ms, about 30.3 frames a
  // second.
  timer_.start(1000 / framesPerSecond);
}

void FrameAnimation::Stop() { timer_.stop(); }

void FrameAnimation::NextFrame() {
  if (count_ == 0) return;
  current_ = (current_ + 1) % count_;
  update();
}

void FrameAnimation::paintEvent(QPaintEvent*) {
  if (count_ == 0) return;
  QPainter painter(this);
  painter_(painter, QRectF(rect()), current_);
}

}  // namespace tavu
