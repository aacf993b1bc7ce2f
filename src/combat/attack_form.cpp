#include "combat/attack_form.h"

namespace tavu {

TAttackForm::TAttackForm(QWidget* parent) : TToolForm(Tool::Attack, parent) {}

}  // namespace tavu
