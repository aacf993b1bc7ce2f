#include "ui/shell/texts.h"

#include "textlib/text_library.h"

namespace tavu {

QString TitleText() {
  return QString::fromUtf8(ApplicationTitle.data(), static_cast<qsizetype>(ApplicationTitle.size()));
}

QString CaptionOf(const QString& text) { return text + QStringLiteral(" - ") + TitleText(); }

}  // namespace tavu
