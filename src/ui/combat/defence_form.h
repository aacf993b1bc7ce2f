// The defence window: an active defence from DBP, armour, shield, posture and retreat,
// with the components stacked as marks on a 3 .. 18 scale.
#pragma once

#include <array>

#include "core/rules/defence_rules.h"
#include "ui/shell/applied_modifiers.h"
#include "ui/shell/tool_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace tavu {

class Session;

class SpinEdit;
class TrackBar;

class TDefenceForm : public TToolForm {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TDefenceForm)

 public:
  explicit TDefenceForm(Session& session, QWidget* parent = nullptr);

  // Rolls 3d6 against the current inputs and shows the band and the verdict.
  int DefenceRoll();
  // Places, fills and shows or hides the four marks; never rolls.
  void RefreshDefenceMarks();
  AppliedModifiers Applied() const;
  // The inputs the next roll judges, the modifiers in force on the dodge, block or parry.
  DefenceInputs ReadInputs() const;

  TrackBar* DefenceTrackBar = nullptr;
  std::array<QLabel*, 16> DefenceScaleLabels{};  // "18" at [0] down to "3"
  QLabel* DefencePosLabel = nullptr;
  QComboBox* DefencePosComboBox = nullptr;
  QLabel* ShieldPDLabel = nullptr;
  SpinEdit* ShieldPDSpinEdit = nullptr;
  QLabel* DBPLabel = nullptr;
  SpinEdit* DBPSpinEdit = nullptr;
  QLabel* ArmorPDLabel = nullptr;
  SpinEdit* ArmorPDSpinEdit = nullptr;
  QCheckBox* RetreatCheckBox = nullptr;
  QLabel* ArmorPDMarkLabel = nullptr;
  QLabel* DBPMarkLabel = nullptr;
  QLabel* ShieldPDMarkLabel = nullptr;
  QLabel* RetreatMarkLabel = nullptr;
  QLabel* DefenceResultLabel = nullptr;
  QPushButton* DefenceButton = nullptr;
  QLabel* DefenceOddsLabel = nullptr;
  QLabel* DefenceModifierLabel = nullptr;

 public slots:
  void DefenceButtonClick();
  void ShieldPDEditMouseDown(Qt::MouseButton button);
  void DBPEditMouseDown(Qt::MouseButton button);
  void ArmorPDEditMouseDown(Qt::MouseButton button);

 protected slots:
  void FormShow() override;

 private:
  void CreateScale();
  void CreateMarks();
  void CreateInputs();
  void CreateResult();
  SpinEdit* CreateField(const char* name, QLabel* label, int top, const QColor& colour, int value);
  QLabel* CreateMark(const char* name, const QColor& colour);
  // The odds line: shown with the odds setting, at the defence total.
  void ApplyOddsDisplay(bool on);
  void RefreshOdds();
  // Places the column beside the scale and sizes the window to it.
  void LayOutColumn();
};

}  // namespace tavu
