// The one dice list, one shared model shown by the other-dice and damage windows.
#pragma once

class QString;
class QStringListModel;

namespace tavu {

QStringListModel* DiceListModel();
// Replaces the list with the lines of a stored text (CR LF, lone CR or lone LF).
// Views select their first line when the model is reset.
void FillDiceLists(const QString& text);

}  // namespace tavu
