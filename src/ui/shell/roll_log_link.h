// The running program's one roll log as the windows reach it through the session:
// start-up links the log and its window, each tool window adds a row for every result it
// shows, the main menu opens the window and the settings store keeps its place.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "core/tool_table.h"
#include "ui/shell/roll_record_qt.h"

class QWidget;

namespace tavu {

// Where the log keeps its rows: the roll log feature's model takes them.
class RollLogRows {
 public:
  virtual void AddRecord(RollRecord record) = 0;

 protected:
  RollLogRows() = default;
  ~RollLogRows() = default;
  RollLogRows(const RollLogRows&) = default;
  RollLogRows& operator=(const RollLogRows&) = default;
};

// The roll log as the shell and the tools see it; the roll log feature fills it at
// start-up (its model, its window and the hooks below).
class RollLogLink {
 public:
  void SetModel(RollLogRows* model) { model_ = model; }
  RollLogRows* Model() const { return model_; }
  void SetWindow(QWidget* window) { window_ = window; }
  QWidget* Window() const { return window_; }

  // Adds a row of the tool's, stamped now; does nothing while no log is linked (a
  // window built alone). The tool's source, when one is set, leads its inputs.
  void Add(Tool tool, const RollRecordTexts& texts) const;
  // Where the tool's inputs came from ("Roland: Broadsword"), named in its rows until
  // cleared; empty for none.
  void SetSource(Tool tool, const QString& source) { sources_[static_cast<std::size_t>(tool)] = source; }
  const QString& Source(Tool tool) const { return sources_[static_cast<std::size_t>(tool)]; }
  // Sees every row this Tavu adds to its own log (a shared table sends them on).
  std::function<void(Tool, const RollRecord&)> ownRowAdded;
  // Asked before Tavu ends at the user's word: false to stay, when the user wants to
  // keep rows that the log's file could not take. None is set while no log is linked,
  // nor once a quit is under way.
  std::function<bool()> mayEnd;
  bool MayEnd() const { return !mayEnd || mayEnd(); }
  // Whether a tool window is opening now: the roll it makes as it opens stays in this log.
  bool Opening() const { return opening_; }
  void SetOpening(bool on) { opening_ = on; }
  // Shows the window, or brings it to the front when it is open.
  void ShowWindow() const;
  // The window's column widths as stored with it, and putting stored ones in place;
  // empty, and nothing, while no window is linked.
  std::function<QString()> columnWidths;
  std::function<void(const QString&)> setColumnWidths;
  QString ColumnWidths() const { return columnWidths ? columnWidths() : QString(); }
  void SetColumnWidths(const QString& stored) const {
    if (setColumnWidths) setColumnWidths(stored);
  }

 private:
  RollLogRows* model_ = nullptr;
  QWidget* window_ = nullptr;
  std::array<QString, kToolCount> sources_{};
  bool opening_ = false;
};

}  // namespace tavu
