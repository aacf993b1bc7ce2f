/*
 * Sets a plain text edit to read-only with keyboard and mouse selection and strong focus, and
 * makes Tab move the focus on.
 */
#include "ui/widgets/reading_pane.h"

#include <QPlainTextEdit>

namespace tavu {

void MakeReadingPane(QPlainTextEdit* pane) {
  pane->setReadOnly(true);
  pane->setTabChangesFocus(true);
  pane->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  pane->setFocusPolicy(Qt::StrongFocus);
}

}  // namespace tavu
