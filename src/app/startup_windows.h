// Creates the ten start-up windows in their order and wires them together through
// the session.
#pragma once

#include <memory>

#include "core/tool_table.h"

class QWidget;

namespace tavu {

class Session;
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

 private:
  struct Windows;
  Session& session_;
  std::unique_ptr<Windows> windows_;
};

}  // namespace tavu
