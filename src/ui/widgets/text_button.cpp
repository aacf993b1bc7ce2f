/*
 * Makes a push button named through Named, with a pointing-hand cursor, that never becomes the
 * dialog's default when focused.
 */
#include "ui/widgets/text_button.h"

#include <QPushButton>

#include "ui/widgets/named.h"

namespace tavu {

QPushButton* MakeTextButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = Named(new QPushButton(caption, parent), name);
  button->setCursor(Qt::PointingHandCursor);
  button->setAutoDefault(false);
  return button;
}

}  // namespace tavu
