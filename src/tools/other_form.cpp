/*
 * Constructs the other-dice tool window, a TToolForm given Tool::Other.
 */
#include "tools/other_form.h"

namespace tavu {

TOtherForm::TOtherForm(QWidget* parent) : TToolForm(Tool::Other, parent) {}

}  // namespace tavu
