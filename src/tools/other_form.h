// The other-dice window.
#pragma once

#include "shell/tool_form.h"

namespace tavu {

class TOtherForm : public TToolForm {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TOtherForm)

 public:
  explicit TOtherForm(QWidget* parent = nullptr);
};

}  // namespace tavu
