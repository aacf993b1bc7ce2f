#include "ui/shell/texts.h"

#include "textlib/text_library.h"

namespace tavu {

QString Text(int number) { return QString::fromStdString(LoadText(number)); }
QString Caption(int number) { return QString::fromStdString(WindowCaption(number)); }

QString CaptionOf(const QString& text) {
  return text + QStringLiteral(" - ") + QString::fromUtf8(ApplicationTitle.data(),
                                                          static_cast<qsizetype>(ApplicationTitle.size()));
}

}  // namespace tavu
