// The reaction window.
#pragma once

#include "shell/tool_form.h"

namespace tavu {

class TReactionForm : public TToolForm {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TReactionForm)

 public:
  explicit TReactionForm(QWidget* parent = nullptr);
};

}  // namespace tavu
