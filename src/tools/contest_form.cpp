#include "tools/contest_form.h"

namespace tavu {

TContestForm::TContestForm(QWidget* parent) : TToolForm(Tool::Contest, parent) {}

}  // namespace tavu
