// A text pane that shows results: read-only, its text selectable and walked with the
// arrow keys (so a screen reader reads it line by line), and Tab goes on to the next
// control instead of typing a tab.
#pragma once

class QPlainTextEdit;

namespace tavu {

void MakeReadingPane(QPlainTextEdit* pane);

}  // namespace tavu
