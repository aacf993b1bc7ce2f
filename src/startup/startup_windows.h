// Creates the ten start-up windows in their order and wires them together, and the roll
// log with its store and window.
#pragma once

#include <QString>
#include <memory>

#include "shell/tool_table.h"

class QWidget;

namespace tavu {

class RollLogModel;
class RollLogStore;
class TLogForm;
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
  TLogForm* Log() const;
  RollLogModel* LogModel() const;
  RollLogStore* LogStore() const;

 private:
  void CreateRollLog();

  struct Windows;
  std::unique_ptr<Windows> windows_;
};

}  // namespace tavu
