// The roll window.
#pragma once

#include "shell/tool_form.h"

namespace tavu {

class TRollForm : public TToolForm {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TRollForm)

 public:
  explicit TRollForm(QWidget* parent = nullptr);
};

}  // namespace tavu
