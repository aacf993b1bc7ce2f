// Qt-side access to the text library.
#pragma once

#include <QString>

namespace tavu {

QString Text(int number);           // LoadText as a QString
QString Caption(int number);        // WindowCaption as a QString
QString CaptionOf(const QString& text);  // text + " - " + ApplicationTitle

}  // namespace tavu
