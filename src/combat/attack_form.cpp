/*
 * Builds the attack tool window on the shared tool-form base.
 */
#include "combat/attack_form.h"

namespace tavu {

TAttackForm::TAttackForm(QWidget* parent) : TToolForm(Tool::Attack, parent) {}

int TAttackForm::SelectedLocation() const { return 5; }

}  // namespace tavu
