// Creates the ten start-up windows in their order and wires them together through
// the session, and the roll log with its store and window. The program's own start
// shows the main window first and builds the others right after its first frame.
#pragma once

#include <cstddef>
#include <functional>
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

class FirstFrameTrigger;

class StartupWindows {
 public:
  // Every window at once, or the main window alone until BuildHiddenWindows.
  enum class Build { All, MainFirst };

  // The windows share the session, which must outlive them.
  explicit StartupWindows(Session& session, Build build = Build::All);
  ~StartupWindows();
  StartupWindows(const StartupWindows&) = delete;
  StartupWindows& operator=(const StartupWindows&) = delete;

  // The program's start: the event loop's first act shows the main window, and the
  // hidden windows are built right after its first frame, or before any input, close
  // or quit request that comes earlier; `built` runs once they are.
  void Start(std::function<void()> built = {});
  // Creates the windows after the main one, in their order, and lets the main window
  // read their settings; does nothing once they exist.
  void BuildHiddenWindows();
  bool HiddenWindowsBuilt() const;
  // True once every tool window has been made ready for its first opening, which the
  // program's own start does after building them.
  bool FirstShowsPrepared() const;

  TMainForm* Main() const;
  TQuickForm* Quick() const;
  QWidget* Window(Tool tool) const;
  TLogForm* Log() const;
  RollLogModel* LogModel() const;
  RollLogStore* LogStore() const;

 private:
  void CreateRollLog();
  void CreateTable();
  void CreateCharactersWindow();
  void TellLogFileReports();
  void PrepareNextFirstShow();

  struct Windows;
  Session& session_;
  std::unique_ptr<Windows> windows_;
  Build build_;
  std::unique_ptr<FirstFrameTrigger> trigger_;
  bool hiddenBuilt_ = false;
  std::size_t firstShowsPrepared_ = 0;
};

}  // namespace tavu
