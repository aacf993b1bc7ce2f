/*
 * Constructs the check tool window, a TToolForm given Tool::Check.
 */
#include "tools/check_form.h"

namespace tavu {

TCheckForm::TCheckForm(QWidget* parent) : TToolForm(Tool::Check, parent) {}

}  // namespace tavu
