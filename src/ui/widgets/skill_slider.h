// The skill slider: a 3 .. 30 track bar with its eight tick labels and a mark label
// that follows the thumb, created at a given place inside a window. After a roll it
// shows the band from the rolled number down to 3.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QLabel;
class QWidget;

namespace tavu {

class TrackBar;

// objectNames of the group's controls. The tick labels are named prefix + value
// ("CheckLabel30" ... "CheckLabel3"). An empty mark label name makes no mark label.
struct SkillSliderNames {
  QString trackBar;
  QString tickLabelPrefix;
  QString markLabel;
};

class SkillSlider : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(SkillSlider)

 public:
  static constexpr int kTop = 8;
  static constexpr int kTickLabelWidth = 18;
  static constexpr int kTrackBarWidth = 34;
  static constexpr int kTrackBarHeight = 203;
  static constexpr int kMarkLabelWidth = 22;
  static constexpr int kMarkLabelHeight = 16;
  static constexpr int kDesignValue = 10;

  // Tick labels from `left`, the track bar right of them and the mark label right of
  // the track bar; all children of `parent`.
  SkillSlider(QWidget* parent, const SkillSliderNames& names, int left);
  // Names prefix + "TrackBar", prefix + "Label" + value and, if wanted, prefix + "MarkLabel".
  SkillSlider(QWidget* parent, const QString& prefix, int left, bool withMarkLabel = true);

  // Moves the whole group so that its left edge is at `left`.
  void MoveTo(int left);

  TrackBar* Bar() const { return bar_; }
  QLabel* MarkLabel() const { return mark_; }
  // The group's left edge, the track bar's right edge and the mark label's right edge.
  int Left() const { return left_; }
  int BarRight() const;
  int Right() const;

  // The skill: 33 - the track bar's position.
  int Value() const;
  void SetValue(int value);

  // The mark label shows the value beside the thumb, at SkillMarkTop.
  void RefreshSkillMark();
  // The mark shows `shown` at its place on the scale instead, as a window judging by
  // modifiers does; the thumb stays at the skill.
  void ShowSkillMark(int shown);
  // Highlights the values from the roll down to 3; stays until the next roll.
  void ShowRollBand(int roll);

  static constexpr int kTickValues[] = {30, 25, 20, 18, 15, 10, 5, 3};
  static constexpr int kTickLabelTops[] = {12, 46, 80, 93, 113, 146, 180, 193};

 signals:
  // The thumb moved (by the user or by SetValue).
  void Changed();

 private:
  void CreateTickLabels(QWidget* parent, const QString& prefix);
  void CreateMarkLabel(QWidget* parent, const QString& name);

  int left_;
  TrackBar* bar_ = nullptr;
  QLabel* mark_ = nullptr;
  std::vector<QLabel*> ticks_;
};

}  // namespace tavu
