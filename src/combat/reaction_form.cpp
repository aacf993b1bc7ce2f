#include "combat/reaction_form.h"

namespace tavu {

TReactionForm::TReactionForm(QWidget* parent) : TToolForm(Tool::Reaction, parent) {}

}  // namespace tavu
