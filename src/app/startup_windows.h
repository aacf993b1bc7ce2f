// Creates the ten start-up windows in their order and wires them together.
#pragma once

#include <QString>
#include <memory>

#include "ui/shell/tool_slots.h"

class QWidget;

namespace tavu {

class TMainForm;
class TQuickForm;

class StartupWindows {
 public:
  explicit StartupWindows(const QString& textLibraryPath);
  ~StartupWindows();
  StartupWindows(const StartupWindows&) = delete;
  StartupWindows& operator=(const StartupWindows&) = delete;

  TMainForm* Main() const;
  TQuickForm* Quick() const;
  QWidget* Window(Tool tool) const;

 private:
  struct Windows;
  std::unique_ptr<Windows> windows_;
};

}  // namespace tavu
