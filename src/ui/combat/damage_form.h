// The damage window: rolls a line of the dice list against DR, multiplies it by damage
// type and hit location, caps it by HT and shows the wound notes.
#pragma once

#include <functional>

#include "core/rules/damage_rules.h"
#include "ui/shell/tool_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace tavu {

class Session;

class SpinEdit;

class TDamageForm : public TToolForm {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TDamageForm)

 public:
  // The location source gives the attack window's selected hit location (-1 for none).
  explicit TDamageForm(Session& session, std::function<int()> attackLocation = {}, QWidget* parent = nullptr);

 public slots:
  void DamageButtonClick();
  void DiceListBox2Click();
  void DiceListBox2DblClick();
  void LocationComboBox2Change();
  void HTEditMouseDown(Qt::MouseButton button);
  void DREditMouseDown(Qt::MouseButton button);
  void EditButtonClick();

 protected slots:
  void FormShow() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  QWidget* CreateInputPanel();
  // Rolls the selected line; false when the dice list has no selected line.
  bool RollDamage();
  void ShowNotes(const QString& notes);
  void SelectFirstDiceLine();
  DamageInput ReadInput() const;
  void ConnectOddsInputs();
  // The odds line: shown with the odds setting, for the selected line and inputs.
  void ApplyOddsDisplay(bool on);
  void RefreshOdds();

  std::function<int()> attackLocation_;
  QLabel* LocationLabel2 = nullptr;
  QComboBox* LocationComboBox2 = nullptr;
  QLabel* DamageTypeLabel = nullptr;
  QComboBox* DamageTypeComboBox = nullptr;
  QCheckBox* FlamingIcyCheckBox = nullptr;
  QLabel* HTLabel = nullptr;
  SpinEdit* HTSpinEdit = nullptr;
  QLabel* DRLabel = nullptr;
  SpinEdit* DRSpinEdit = nullptr;
  QPushButton* DamageButton = nullptr;
  QToolButton* EditButton = nullptr;
  QLabel* DamageRollLabel = nullptr;
  QLabel* CalcStaticText = nullptr;
  QListView* DiceListBox2 = nullptr;
  QPlainTextEdit* DamageResultMemo = nullptr;
  QLabel* DamageOddsLabel = nullptr;
};

}  // namespace tavu
