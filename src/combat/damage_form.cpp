/*
 * Builds the damage tool window on the shared tool-form base.
 */
#include "combat/damage_form.h"

namespace tavu {

TDamageForm::TDamageForm(QWidget* parent) : TToolForm(Tool::Damage, parent) {}

}  // namespace tavu
