// Qt-side helpers for texts that need no text library.
#pragma once

#include <QString>

namespace tavu {

QString TitleText();                     // ApplicationTitle as a QString
QString CaptionOf(const QString& text);  // text + " - " + ApplicationTitle

}  // namespace tavu
