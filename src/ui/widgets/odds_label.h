// The line of small text in which a tool window shows the odds of its next roll.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace tavu {

// A label in the small, quiet odds font.
QLabel* MakeOddsLabel(QWidget* parent, const char* name);
// Shows an odds text; a chance and its brackets stay on one line.
void SetOddsText(QLabel* label, const QString& text);
// Height of that many rows of odds text.
int OddsRowsHeight(const QWidget* oddsLabel, int rows);

}  // namespace tavu
