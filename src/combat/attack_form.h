// The attack window.
#pragma once

#include "shell/tool_form.h"

namespace tavu {

class TAttackForm : public TToolForm {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TAttackForm)

 public:
  explicit TAttackForm(QWidget* parent = nullptr);
  // The hit location selected in the location list (the damage window takes it over).
  int SelectedLocation() const;
};

}  // namespace tavu
