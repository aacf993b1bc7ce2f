// The defence window.
#pragma once

#include "shell/tool_form.h"

namespace tavu {

class TDefenceForm : public TToolForm {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TDefenceForm)

 public:
  explicit TDefenceForm(QWidget* parent = nullptr);
};

}  // namespace tavu
