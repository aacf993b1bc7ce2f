// A small looping animation: numbered frames painted on demand, advanced by a timer.
// Each frame is drawn at the size and pixel density it is shown, on whatever lies
// behind the widget.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

class QPainter;

namespace tavu {

class FrameAnimation : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(FrameAnimation)

 public:
  // Paints frame `frame` (0 .. count - 1) into the area.
  using FramePainter = std::function<void(QPainter& painter, const QRectF& area, int frame)>;

  explicit FrameAnimation(QWidget* parent = nullptr);

  void SetFrames(int count, FramePainter painter);
  // Starts from the first frame and repeats without end.
  void Play(int framesPerSecond);
  void Stop();

  bool IsPlaying() const { return timer_.isActive(); }
  int CurrentFrame() const { return current_; }
  int FrameCount() const { return count_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void NextFrame();

  int count_ = 0;
  FramePainter painter_;
  int current_ = 0;
  QTimer timer_;
};

}  // namespace tavu
