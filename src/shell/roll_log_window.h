// The roll log window as the shell knows it: start-up registers it, the main menu opens
// it and the settings store keeps its place. It is not one of the toolbar's tools.
#pragma once

class QWidget;

namespace tavu {

void SetRollLogWindow(QWidget* window);
QWidget* RollLogWindow();

// Shows the window, or brings it to the front when it is open.
void ShowRollLogWindow();

}  // namespace tavu
