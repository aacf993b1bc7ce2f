// A small looping picture animation: a row of frames played by a timer.
#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace tavu {

class FrameAnimation : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(FrameAnimation)

 public:
  explicit FrameAnimation(QWidget* parent = nullptr);

  void SetFrames(std::vector<QPixmap> frames);
  // Starts from the first frame and repeats without end.
  void Play(int framesPerSecond);
  void Stop();

  bool IsPlaying() const { return timer_.isActive(); }
  int CurrentFrame() const { return current_; }
  int FrameCount() const { return static_cast<int>(frames_.size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void NextFrame();

  std::vector<QPixmap> frames_;
  int current_ = 0;
  QTimer timer_;
};

}  // namespace tavu
