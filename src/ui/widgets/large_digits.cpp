/*
 * Sets a label's font to bold 64-pixel Arial, falling back to any sans-serif face when Arial is
 * missing, and centres its text.
 */
#include "ui/widgets/large_digits.h"

#include <QFont>
#include <QLabel>

namespace tavu {

void MakeLargeDigits(QLabel* label) {
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  font.setPixelSize(64);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
}

}  // namespace tavu
