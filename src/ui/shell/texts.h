// Qt-side helpers for texts that need no text library.
#pragma once

#include <QString>

namespace tavu {

// Captions of windows and toolbar buttons show at most this many characters of a text.
inline constexpr qsizetype kMaxCaptionCharacters = 40;

QString TitleText();                     // ApplicationTitle as a QString
QString CaptionOf(const QString& text);  // the text cut for a caption + " - " + ApplicationTitle

// The text itself when it has at most maxCharacters characters, otherwise its first
// maxCharacters followed by "…". A character outside the BMP is never split.
QString ElideText(const QString& text, qsizetype maxCharacters);

}  // namespace tavu
