// The check window.
#pragma once

#include "shell/tool_form.h"

namespace tavu {

class TCheckForm : public TToolForm {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TCheckForm)

 public:
  explicit TCheckForm(QWidget* parent = nullptr);
};

}  // namespace tavu
