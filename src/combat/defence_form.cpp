/*
 * Builds the defence tool window on the shared tool-form base.
 */
#include "combat/defence_form.h"

namespace tavu {

TDefenceForm::TDefenceForm(QWidget* parent) : TToolForm(Tool::Defence, parent) {}

}  // namespace tavu
