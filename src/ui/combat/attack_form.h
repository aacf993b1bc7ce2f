// The attack window: skill slider, hit location, speed/range, size and inanimate target,
// the attack roll with its near-miss shift and the critical tables.
#pragma once

#include "ui/shell/applied_modifiers.h"
#include "ui/shell/tool_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tavu {

class Session;

class SkillSlider;
struct TableRoll;

class TAttackForm : public TToolForm {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TAttackForm)

 public:
  explicit TAttackForm(Session& session, QWidget* parent = nullptr);
  // The hit location selected in the location list (the damage window takes it over).
  int SelectedLocation() const;

  // Recomputes and places the effective-skill mark and the plain skill mark.
  void RefreshAttackMarks();
  // Rolls, judges and shows one attack; returns the 3d6 rolled.
  int AttackRoll();
  // Fills the memo after a critical verdict; leaves it empty otherwise.
  void ShowCriticalResult(int effectiveSkill, int roll, int location);

 protected slots:
  void FormShow() override;

 private slots:
  void AttackTrackBarChange();
  void LocationComboBoxChange();
  void SpeedRangeComboBoxChange();
  void SizeComboBoxChange();
  void InanimatedCheckBoxClick();
  void AttackButtonClick();
  void HitButtonClick();
  void MissButtonClick();
  void RndHitButtonClick();

 private:
  void CreateControls();
  QWidget* CreateSliderPanel();
  QWidget* CreateChoicePanel();
  QWidget* CreateButtonRow();
  void FillLists();
  void ConnectHandlers();
  int AttackModifierNow() const;
  // The modifiers in force on the skill as the window's own modifiers leave it.
  AppliedModifiers Applied() const;
  // The table's heading and roll, and the location of a critical hit (-1 for a miss).
  void ShowTableText(int headingText, const TableRoll& result, int location);
  // The odds line: shown with the odds setting, for what the next roll will judge.
  void ApplyOddsDisplay(bool on);
  void RefreshOdds();
  void FitToTexts();

  SkillSlider* skillSlider_ = nullptr;
  QWidget* choicePanel_ = nullptr;
  QLabel* AttackMarkLabel = nullptr;
  QLabel* AttackSkillLabel = nullptr;
  QLabel* LocationLabel = nullptr;
  QComboBox* LocationComboBox = nullptr;
  QLabel* SpeedRangeLabel = nullptr;
  QComboBox* SpeedRangeComboBox = nullptr;
  QLabel* SizeLabel = nullptr;
  QComboBox* SizeComboBox = nullptr;
  QCheckBox* InanimatedCheckBox = nullptr;
  QLabel* AttackResultLabel = nullptr;
  QPushButton* AttackButton = nullptr;
  QPushButton* HitButton = nullptr;
  QPushButton* MissButton = nullptr;
  QPushButton* RndHitButton = nullptr;
  QPlainTextEdit* AttackResultMemo = nullptr;
  QLabel* AttackOddsLabel = nullptr;
  QLabel* AttackModifierLabel = nullptr;
};

}  // namespace tavu
