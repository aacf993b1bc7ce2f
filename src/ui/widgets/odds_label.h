// The line of small text in which a tool window shows the odds of its next roll.
#pragma once

class QLabel;
class QWidget;

namespace tavu {

// A label in the small, quiet odds font.
QLabel* MakeOddsLabel(QWidget* parent, const char* name);
// Height of that many rows of odds text.
int OddsRowsHeight(const QWidget* oddsLabel, int rows);

}  // namespace tavu
