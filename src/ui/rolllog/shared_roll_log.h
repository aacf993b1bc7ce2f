// The running program's one roll log as the windows reach it through the session:
// start-up links the log and its window, each tool window adds a row for every result it
// shows, the main menu opens the window and the settings store keeps its place.
#pragma once

#include <functional>

#include "ui/rolllog/roll_record_qt.h"

class QWidget;

namespace tavu {

class RollLogModel;

class RollLogLink {
 public:
  void SetModel(RollLogModel* model) { model_ = model; }
  RollLogModel* Model() const { return model_; }
  void SetWindow(QWidget* window) { window_ = window; }
  QWidget* Window() const { return window_; }

  // Adds a row stamped now and hands it to the watcher; does nothing while no log is
  // linked (a window built alone).
  void Add(const RollRecordTexts& texts) const;
  // Sees every row this Tavu adds to its own log (a shared table sends them on).
  std::function<void(const RollRecord&)> ownRowAdded;
  // Shows the window, or brings it to the front when it is open.
  void ShowWindow() const;
  // The window's column widths as stored with it, and putting stored ones in place;
  // empty, and nothing, while no window is linked.
  QString ColumnWidths() const;
  void SetColumnWidths(const QString& stored) const;

 private:
  RollLogModel* model_ = nullptr;
  QWidget* window_ = nullptr;
};

}  // namespace tavu
