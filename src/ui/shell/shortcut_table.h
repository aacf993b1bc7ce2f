// The application-wide keys: digits of the main row open the tools, letters run the
// main menu's commands, modifiers are ignored.
#pragma once

#include "ui/shell/tool_slots.h"

class QKeyEvent;

namespace tavu {

enum class Command {
  None,
  ToggleTool,
  OpenMenu,
  MenuLetter,  // a letter: the menu entry with that key runs (the main window's command table)
};

struct Shortcut {
  Command command = Command::None;
  Tool tool = Tool::Roll;  // for ToggleTool
  int key = 0;             // for MenuLetter: Qt::Key_A .. Qt::Key_Z
};

// The shortcut a key press stands for; Command::None for every other key, including
// the digits of the numeric keypad.
Shortcut ShortcutOf(const QKeyEvent& event);

}  // namespace tavu

#include <QObject>
#include <functional>

class QWidget;

namespace tavu {

// Marks a text field into which keys typed without Ctrl or Alt go as text while it has
// the focus; with Ctrl or Alt held the shortcuts act there as everywhere else.
void LetPlainTypingThrough(QWidget* field);
// The same for a whole window and every dialog it opens (a dialog whose parent is the
// window or one of its controls): the windows Tavu has beyond the toolbar's tools type
// letters and digits, and take the shortcuts with Ctrl or Alt held.
void LetPlainTypingThroughWindow(QWidget* window);

// Sees every key press of the application before the focused control; a press its
// handler reports as handled is consumed. Plain typing into a marked field is left alone.
class ShortcutHook : public QObject {
 public:
  using Handler = std::function<bool(const QKeyEvent&)>;
  ShortcutHook(Handler handler, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Handler handler_;
};

}  // namespace tavu
