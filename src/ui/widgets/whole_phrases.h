// Wrapping that keeps phrases whole: the words of a bracket, such as "(+2 / +3)", and a
// label's colon with the number after it, such as "Difference: 2", stay on one line.
#pragma once

#include <QString>

namespace tavu {

// The text with no-break spaces where a line must not break; shown, it reads the same.
QString KeepPhrasesWhole(const QString& text);

}  // namespace tavu
