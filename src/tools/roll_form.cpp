/*
 * Constructs the roll tool window, a TToolForm given Tool::Roll.
 */
#include "tools/roll_form.h"

namespace tavu {

TRollForm::TRollForm(QWidget* parent) : TToolForm(Tool::Roll, parent) {}

}  // namespace tavu
