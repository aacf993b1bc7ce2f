// The contest window: two skills on two sliders rolled against each other, as a quick
// or a regular contest, with a crown over the winner.
#pragma once

#include <utility>

#include "ui/shell/applied_modifiers.h"
#include "ui/shell/tool_form.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tavu {

class Session;

class SkillSlider;
class TrackBar;

class TContestForm : public TToolForm {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TContestForm)

 public:
  explicit TContestForm(Session& session, QWidget* parent = nullptr);

  // Rolls side 1 then side 2 and shows the bands, the crowns and the outcome.
  // Returns the two rolls.
  std::pair<int, int> RunContest();

 public slots:
  void ContestButtonClick();
  void ContestTrackBar1Change();
  void ContestTrackBar2Change();

 protected slots:
  void FormShow() override;

 private:
  QLabel* MakeCrown(const QString& name, const TrackBar* over);
  static void PlaceCrown(QLabel* crown, const TrackBar* over);
  // Places every control at its design place, grown where its text needs more room.
  void LayOutControls();
  // The odds line: shown with the odds setting, for both skills and the kind of contest.
  void ApplyOddsDisplay(bool on);
  void RefreshOdds();
  // The modifiers in force on each side: the marks and the line.
  std::pair<AppliedModifiers, AppliedModifiers> Applied() const;
  void RefreshModifiers();

  SkillSlider* slider1_ = nullptr;
  SkillSlider* slider2_ = nullptr;
  TrackBar* ContestTrackBar1 = nullptr;
  TrackBar* ContestTrackBar2 = nullptr;
  QLabel* Contest1MarkLabel = nullptr;
  QLabel* Contest2MarkLabel = nullptr;
  QLabel* WinnerImage1 = nullptr;
  QLabel* WinnerImage2 = nullptr;
  QCheckBox* QuickCheckBox = nullptr;
  QLabel* ContestResultLabel = nullptr;
  QPushButton* ContestButton = nullptr;
  QLabel* ContestOddsLabel = nullptr;
  QLabel* ContestModifierLabel = nullptr;
};

}  // namespace tavu
