/*
 * Builds the skill slider group as loose children of the parent at fixed pixel places. Tick labels
 * sit at the left, the track bar right of them, and an optional mark label right of the bar. The
 * object itself only keeps the left edge and pointers to the children. MoveTo shifts every child
 * by the same amount, and Changed is forwarded from the bar's valueChanged. Skills and bar
 * positions pass through SliderPositionOf and SliderValueOf.
 */
#include "ui/widgets/skill_slider.h"

#include <QLabel>
#include <algorithm>

#include "core/rules/skill_scale_rules.h"
#include "ui/widgets/colour_qt.h"
#include "ui/widgets/track_bar.h"

namespace tavu {
namespace {
constexpr int kTickLabelHeight = 13;
constexpr int kTickFontPixels = 11;
constexpr int kMarkFontPixels = 13;

// The tick prefix is prefix + "Label". An unwanted mark label gets an empty name, which the main
// constructor reads as no mark label.
SkillSliderNames NamesFor(const QString& prefix, bool withMarkLabel) {
  return {prefix + QStringLiteral("TrackBar"), prefix + QStringLiteral("Label"),
          withMarkLabel ? prefix + QStringLiteral("MarkLabel") : QString()};
}
}  // namespace

SkillSlider::SkillSlider(QWidget* parent, const QString& prefix, int left, bool withMarkLabel)
    : SkillSlider(parent, NamesFor(prefix, withMarkLabel), left) {}

SkillSlider::SkillSlider(QWidget* parent, const SkillSliderNames& names, int left)
    : QObject(parent), left_(left) {
  bar_ = new TrackBar(parent);
  bar_->setObjectName(names.trackBar);
  // Skill and position share the one range, each position standing for one skill within it.
  bar_->setRange(kSkillMinimum, kSkillMaximum);
  bar_->setPageStep(1);
  bar_->setSingleStep(1);
  bar_->setTickInterval(1);
  bar_->setTickPosition(QSlider::TicksBothSides);
  // The skill rises toward the top; screen readers hear the skill, not the position.
  bar_->SetNumbersRiseUpward(true);
  bar_->setValue(SliderPositionOf(kDesignValue));
  bar_->setGeometry(left + kTickLabelWidth, kTop, kTrackBarWidth, kTrackBarHeight);
  // Connected after the initial setValue, so building the group emits no Changed.
  connect(bar_, &QAbstractSlider::valueChanged, this, &SkillSlider::Changed);
  CreateTickLabels(parent, names.tickLabelPrefix);
  if (!names.markLabel.isEmpty()) CreateMarkLabel(parent, names.markLabel);
}

void SkillSlider::CreateTickLabels(QWidget* parent, const QString& prefix) {
  QFont font = parent->font();
  font.setPixelSize(kTickFontPixels);
  for (std::size_t i = 0; i < std::size(kTickValues); ++i) {
    auto* label = new QLabel(QString::number(kTickValues[i]), parent);
    label->setObjectName(prefix + QString::number(kTickValues[i]));
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each tick label takes its top from kTickLabelTops at the same index as its value in
    // kTickValues.
    label->setGeometry(left_, kTickLabelTops[i], kTickLabelWidth, kTickLabelHeight);
    ticks_.push_back(label);
  }
}

void SkillSlider::MoveTo(int left) {
  const int shift = left - left_;
  // A zero shift returns early. Otherwise every child moves by the same shift: moving from left 10
  // to left 40 moves each control 30 pixels right.
  if (shift == 0) return;
  left_ = left;
  bar_->move(bar_->x() + shift, bar_->y());
  for (QLabel* tick : ticks_) tick->move(tick->x() + shift, tick->y());
  if (mark_ != nullptr) mark_->move(mark_->x() + shift, mark_->y());
}

void SkillSlider::CreateMarkLabel(QWidget* parent, const QString& name) {
  mark_ = new QLabel(parent);
  mark_->setObjectName(name);
  QFont font = parent->font();
  font.setPixelSize(kMarkFontPixels);
  mark_->setFont(font);
  mark_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SetTextColour(mark_, ToQColor(kNavy));
  mark_->resize(kMarkLabelWidth, kMarkLabelHeight);
  // Places the mark at the bar's starting value straight away.
  RefreshSkillMark();
}

int SkillSlider::BarRight() const { return left_ + kTickLabelWidth + kTrackBarWidth; }
// With left 0, the bar's right edge is 18 + 34 = 52 and the group's is 52 + 22 = 74.
int SkillSlider::Right() const { return BarRight() + kMarkLabelWidth; }

int SkillSlider::Value() const { return SliderValueOf(bar_->value()); }

void SkillSlider::SetValue(int value) {
  // Out-of-range skills are clamped before mapping: 40 becomes 30.
  bar_->setValue(SliderPositionOf(std::clamp(value, kSkillMinimum, kSkillMaximum)));
}

void SkillSlider::RefreshSkillMark() { ShowSkillMark(Value()); }

void SkillSlider::ShowSkillMark(int shown) {
  // Without a mark label this does nothing, so callers need not check.
  if (mark_ == nullptr) return;
  mark_->setText(QString::number(shown));
  mark_->move(BarRight(), SkillMarkTop(shown));
}

// Selects from the roll's position to the top of the bar's range, which covers the skills from the
// roll down to 3.
void SkillSlider::ShowRollBand(int roll) { bar_->SetSelection(SliderPositionOf(roll), kSkillMaximum); }

}  // namespace tavu
