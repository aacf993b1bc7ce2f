/*
 * Builds window captions from the application title, cutting long texts to a set number of UTF-16
 * units followed by an ellipsis.
 */
#include "ui/shell/texts.h"

#include "textlib/text_library.h"

namespace tavu {

QString TitleText() {
  return QString::fromUtf8(ApplicationTitle.data(), static_cast<qsizetype>(ApplicationTitle.size()));
}

QString CaptionOf(const QString& text) {
  return ElideText(text, kMaxCaptionCharacters) + QStringLiteral(" - ") + TitleText();
}

QString ElideText(const QString& text, qsizetype maxCharacters) {
  if (text.size() <= maxCharacters) return text;
  qsizetype kept = maxCharacters;
  // A high surrogate left last would lose its low half. So with 40 units and a pair at indices
  // 39–40, 39 units are kept before "…".
  if (kept > 0 && text.at(kept - 1).isHighSurrogate()) --kept;
  return text.left(kept) + QChar(0x2026);
}

}  // namespace tavu
