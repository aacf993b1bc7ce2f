// Creates the ten start-up windows in their order and wires them together through
// the session, and the roll log with its store and window.
#pragma once

#include <memory>

#include "core/tool_table.h"

class QWidget;

namespace tavu {

class RollLogModel;
class RollLogStore;
class Session;
class TLogForm;
class TMainForm;
class TQuickForm;

class StartupWindows {
 public:
  // The windows share the session, which must outlive them.
  explicit StartupWindows(Session& session);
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
  Session& session_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace tavu
