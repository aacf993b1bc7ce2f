// The check window: a success roll against the skill set on the skill slider.
#pragma once

#include "ui/shell/applied_modifiers.h"
#include "ui/shell/tool_form.h"

class QLabel;
class QPushButton;

namespace tavu {

class Session;

class SkillSlider;
class TrackBar;

class TCheckForm : public TToolForm {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TCheckForm)

 public:
  explicit TCheckForm(Session& session, QWidget* parent = nullptr);

  // Rolls 3d6 against the skill on the slider and shows roll, colour, verdict and band.
  void RunCheck();

 public slots:
  void CheckButtonClick();
  void CheckTrackBarChange();

 protected slots:
  void FormShow() override;

 private:
  // The odds line: shown with the odds setting, at the slider's skill.
  void ApplyOddsDisplay(bool on);
  void RefreshOdds();
  // The modifiers in force: the mark and the line, then the window's height.
  AppliedModifiers Applied() const;
  void RefreshModifiers();
  void FitToLines();

  SkillSlider* slider_ = nullptr;
  TrackBar* CheckTrackBar = nullptr;
  QLabel* CheckMarkLabel = nullptr;
  QLabel* CheckRollLabel = nullptr;
  QLabel* CheckResultLabel = nullptr;
  QPushButton* CheckButton = nullptr;
  QLabel* CheckOddsLabel = nullptr;
  QLabel* CheckModifierLabel = nullptr;
};

}  // namespace tavu
