// The Modifiers window: the modifiers in force, a free entry of name, value, kind and
// span, and the user's ready list to pick from and edit. Letters and digits type here;
// shortcuts need Ctrl or Alt.
#pragma once

#include <QWidget>
#include <vector>

#include "core/modifiers/modifier.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace tavu {

class Session;

class TModifiersForm : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TModifiersForm)

 public:
  explicit TModifiersForm(Session& session, QWidget* parent = nullptr);

  const std::vector<Modifier>& ReadyList() const { return ready_; }
  void SetReadyList(const std::vector<Modifier>& ready);
  // A word under the lists: what a roll used up, or what was refused.
  void ShowStatus(const QString& status);

 signals:
  void ReadyListChanged();

 protected:
  // The name field takes the keyboard at each opening, ready for a free entry.
  void showEvent(QShowEvent* event) override;

 private slots:
  void AddModifierButtonClick();
  void RemoveModifierButtonClick();
  void AddReadyButtonClick();
  void RemoveReadyButtonClick();
  void ReadyListActivated();

 private:
  void CreateLists();
  void CreateEntry();
  QString RowText(const Modifier& modifier) const;
  void ShowInForce();
  void ShowReady();
  void ShowSpent(const std::vector<Modifier>& spent);
  // The entry's modifier; shows why when it is not one that can be held.
  bool EntryModifier(Modifier& modifier);
  void FillEntry(const Modifier& modifier);

  Session& session_;
  std::vector<Modifier> ready_;
  QListWidget* ModifiersList = nullptr;
  QPushButton* RemoveModifierButton = nullptr;
  QLineEdit* ModifierNameEdit = nullptr;
  QSpinBox* ModifierValueSpinBox = nullptr;
  QComboBox* ModifierKindComboBox = nullptr;
  QComboBox* ModifierSpanComboBox = nullptr;
  QPushButton* AddModifierButton = nullptr;
  QPushButton* AddReadyButton = nullptr;
  QListWidget* ReadyListWidget = nullptr;
  QPushButton* RemoveReadyButton = nullptr;
  QLabel* ModifiersStatusLabel = nullptr;
};

}  // namespace tavu
