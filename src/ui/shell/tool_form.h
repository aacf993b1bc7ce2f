// Base of the eight tool windows: a tool-window frame whose visibility only its
// toolbar button changes, and the quick-mode report.
#pragma once

#include <QWidget>
#include <functional>

#include "core/tool_table.h"

namespace tavu {

class Session;
struct RollRecordTexts;

class TToolForm : public QWidget {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TToolForm)

 public:
  TToolForm(Tool tool, Session& session, QWidget* parent = nullptr);
  Tool ToolId() const { return tool_; }
  // Showing a window that has no place yet gives it its first place.
  void setVisible(bool visible) override;
  // Brings the window up after another window has put a value into it: shown through
  // its button as ever, but without the roll that its opening makes, or raised when it
  // is open already.
  void BringUpWithoutRoll();

 protected slots:
  // Runs each time the window becomes visible.
  virtual void FormShow() {}

 protected:
  void showEvent(QShowEvent* event) override;
  // The close box clicks the toolbar button instead and cancels the close.
  void closeEvent(QCloseEvent* event) override;
  // In quick mode: hands the result to the quick window, then hides this tool
  // through its button. Does nothing with quick mode off.
  void ReportQuickResult(const QString& caption, const QString& roll, const QString& result,
                         const QString& log);
  // Adds the result to the roll log, and tells it to screen readers in words once this
  // turn of the event loop is over (from the quick window, in quick mode): "Check: 12,
  // Success by 3". `spokenRoll` stands for the roll where it reads better.
  void AddToLog(const RollRecordTexts& texts, const QString& spokenRoll = QString());
  // The caption of this tool's results in the quick window.
  QString QuickCaption() const;
  // Whether this showing rolls, as every opening does unless brought up to take a value
  // or the dice are rolled by hand (they wait for the player's roll button then).
  bool OpeningRolls() const;
  // Runs a roll the player asked for: with dice by hand, its faces are typed.
  void RunRoll(const std::function<void()>& roll);

  Session& session_;

 private:
  Tool tool_;
  void TellResult();

  bool openingRolls_ = true;
  QString untold_;
};

}  // namespace tavu
