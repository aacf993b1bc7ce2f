/*
 * Keeps one registered roll log window. Showing does nothing until a window is set; otherwise it
 * shows, raises and activates that window.
 */
#include "shell/roll_log_window.h"

#include <QWidget>

namespace tavu {
namespace {
QWidget* logWindow = nullptr;
}  // namespace

void SetRollLogWindow(QWidget* window) { logWindow = window; }
QWidget* RollLogWindow() { return logWindow; }

void ShowRollLogWindow() {
  if (logWindow == nullptr) return;
  logWindow->show();
  logWindow->raise();
  logWindow->activateWindow();
}

}  // namespace tavu
