// The roll window: one, two or three dice and their sum in large digits.
#pragma once

#include "ui/shell/tool_form.h"

class QLabel;
class QPushButton;
class QWidget;

namespace tavu {

class Session;

class TRollForm : public TToolForm {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TRollForm)

 public:
  explicit TRollForm(Session& session, QWidget* parent = nullptr);

 public slots:
  void Roll1ButtonClick();
  void Roll2ButtonClick();
  void Roll3ButtonClick();

 protected slots:
  void FormShow() override;

 private:
  void ShowSum(int dice);
  void ReportRoll();

  QLabel* RollResultLabel = nullptr;
  QWidget* RollPanel = nullptr;
  QPushButton* Roll1Button = nullptr;
  QPushButton* Roll2Button = nullptr;
  QPushButton* Roll3Button = nullptr;
};

}  // namespace tavu
