// The reaction window: a 3d6 reaction roll plus an adjustment, read on the reaction table.
#pragma once

#include "ui/shell/tool_form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tavu {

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

 public slots:
  void ReactionButtonClick();
  void ReactionAdjEditMouseDown(Qt::MouseButton button);

 protected slots:
  void FormShow() override;

 private:
  void CreatePanel();
  void CreateMemo();
};

}  // namespace tavu
