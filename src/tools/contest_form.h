// The contest window.
#pragma once

#include "shell/tool_form.h"

namespace tavu {

class TContestForm : public TToolForm {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TContestForm)

 public:
  explicit TContestForm(QWidget* parent = nullptr);
};

}  // namespace tavu
