// The damage window.
#pragma once

#include "shell/tool_form.h"

namespace tavu {

class TDamageForm : public TToolForm {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TDamageForm)

 public:
  explicit TDamageForm(QWidget* parent = nullptr);
};

}  // namespace tavu
