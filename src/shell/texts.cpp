/*
 * Qt-side wrappers over the current text library, giving texts as QString and captions with an
 * elided text followed by the title.
 */
#include "shell/texts.h"

#include "shell/text_library.h"

namespace tavu {

QString Text(int number) { return QString::fromStdString(LoadText(number)); }
QString Caption(int number) { return CaptionOf(Text(number)); }

QString CaptionOf(const QString& text) {
  return ElideText(text, kMaxCaptionCharacters) + QStringLiteral(" - ") +
         QString::fromUtf8(ApplicationTitle.data(), static_cast<qsizetype>(ApplicationTitle.size()));
}

QString ElideText(const QString& text, qsizetype maxCharacters) {
  if (text.size() <= maxCharacters) return text;
  qsizetype kept = maxCharacters;
  // Steps back one unit so a surrogate pair is never split: with a limit of 3 and a pair at units
  // 2–3, two units are kept before the ellipsis.
  if (kept > 0 && text.at(kept - 1).isHighSurrogate()) --kept;
  return text.left(kept) + QChar(0x2026);
}

}  // namespace tavu
