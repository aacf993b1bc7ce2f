// A thin horizontal bar of coloured segments, each as wide as its share of the whole;
// one segment may be outlined.
#pragma once

#include <QColor>
#include <QWidget>
#include <vector>

namespace tavu {

class BandBar : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(BandBar)

 public:
  struct Segment {
    double share = 0;
    QColor colour;
  };

  explicit BandBar(QWidget* parent = nullptr);
  // `marked` is the index of the outlined segment, -1 for none.
  void SetSegments(std::vector<Segment> segments, int marked);
  const std::vector<Segment>& Segments() const { return segments_; }
  int Marked() const { return marked_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Segment> segments_;
  int marked_ = -1;
};

}  // namespace tavu
