/*
 * A tool window with a fixed design place and size. Each result sets its title from the caption,
 * then shows the window and brings it to the front.
 */
#include "shell/quick_form.h"

#include "shell/texts.h"

namespace tavu {

TQuickForm::TQuickForm(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("QuickForm"));
  move(279, 180);
  resize(310, 329);
}

void TQuickForm::ShowResult(const QString& caption, const QString&, const QString&, const QString&) {
  setWindowTitle(CaptionOf(caption));
  show();
  raise();
}

}  // namespace tavu
