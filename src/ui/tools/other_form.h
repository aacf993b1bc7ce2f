// The other-dice window: rolls the selected line of the dice list.
#pragma once

#include "ui/shell/tool_form.h"

class QLabel;
class QListView;
class QPushButton;
class QModelIndex;

namespace tavu {

class Session;

class TOtherForm : public TToolForm {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TOtherForm)

 public:
  explicit TOtherForm(Session& session, QWidget* parent = nullptr);

  // Rolls the selected line and shows its total; false when no line is selected
  // (the number is then cleared and nothing is rolled).
  bool RollSelectedLine();

 public slots:
  // The roll action: rolls and, in quick mode, reports the total.
  void DiceListBoxDblClick();
  void DiceListBoxClick();
  void OtherButtonClick();
  // Enter in the list.
  void DiceListBoxKeyPress();
  void EditButtonClick();

 protected slots:
  void FormShow() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void SelectFirstLine();
  void ListDoubleClicked();
  QModelIndex SelectedLine() const;
  // The odds line: shown with the odds setting, for the selected line.
  void ApplyOddsDisplay(bool on);
  void RefreshOdds();

  QLabel* RollResultLabel = nullptr;
  QWidget* OtherPanel = nullptr;
  QPushButton* OtherButton = nullptr;
  QPushButton* EditButton = nullptr;
  QListView* DiceListBox = nullptr;
  QLabel* OtherOddsLabel = nullptr;
  bool skipClick_ = false;
};

}  // namespace tavu
