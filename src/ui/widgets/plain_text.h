// Text from outside Tavu (character files, the roll log's file, peers at a table, file
// names) shown as it is. Qt guesses rich text in tooltips, labels and message boxes,
// where markup could draw huge text or make Qt read any file (an image named by a FIFO
// froze the program); format characters could make a name display as another.
#pragma once

#include <QString>

namespace tavu {

// The text with its format characters neutralised: for places that always draw plain
// text (item views' cells, line edits).
QString NeutralisedText(const QString& outside);

// The text as a label or message box in Qt's automatic format shows it literally:
// neutralised, then escaped and marked as rich text where Qt would guess it is (its lines
// wrapping as a plain text's would), else unchanged, so that ordinary texts look as they
// always did.
QString ShownPlain(const QString& outside);
// The same for a tooltip, whose lines never wrap, as a plain tooltip's do not.
QString PlainToolTip(const QString& outside);

// The text as a tab's title: neutralised, and '&' doubled so that it makes no shortcut.
QString ShownAsTitle(const QString& outside);

}  // namespace tavu
