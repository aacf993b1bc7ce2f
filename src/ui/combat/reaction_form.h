// The reaction window: a 3d6 reaction roll plus an adjustment, read on the reaction table.
#pragma once

#include "ui/shell/applied_modifiers.h"
#include "ui/shell/tool_form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tavu {

class BandBar;
class Session;

class SpinEdit;

class TReactionForm : public TToolForm {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TReactionForm)

 public:
  explicit TReactionForm(Session& session, QWidget* parent = nullptr);

  // Rolls with the current adjustment and shows the band; returns the adjusted roll.
  int ReactionRoll();

  QWidget* ReactionPanel = nullptr;
  QLabel* ReactionAdjLabel = nullptr;
  SpinEdit* ReactionAdjSpinEdit = nullptr;
  QPushButton* ReactionButton = nullptr;
  QLabel* ReactionResultLabel = nullptr;
  QPlainTextEdit* ReactionResultMemo = nullptr;
  // The odds row: a bar of the bands' chances and the chance of the last roll's band.
  QWidget* ReactionOddsPanel = nullptr;
  BandBar* ReactionOddsBar = nullptr;
  QLabel* ReactionOddsLabel = nullptr;
  QLabel* ReactionModifierLabel = nullptr;

 public slots:
  void ReactionButtonClick();
  void ReactionAdjEditMouseDown(Qt::MouseButton button);

 protected slots:
  void FormShow() override;

 private:
  void CreatePanel();
  void CreateMemo();
  void CreateOddsPanel();
  void ApplyOddsDisplay(bool on);
  // The modifiers in force on the adjustment, and their line.
  AppliedModifiers Applied() const;
  void RefreshOdds();

  int lastRoll_ = 0;
  bool rolled_ = false;
};

}  // namespace tavu
