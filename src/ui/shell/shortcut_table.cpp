#include "ui/shell/shortcut_table.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>

namespace tavu {
namespace {

struct CommandKey {
  int key;
  Command command;
};

constexpr std::array<CommandKey, 8> kCommandKeys = {{
    {Qt::Key_C, Command::Cascade},
    {Qt::Key_H, Command::HideAll},
    {Qt::Key_I, Command::ShowIcons},
    {Qt::Key_Q, Command::QuickMode},
    {Qt::Key_S, Command::ShowCaptions},
    {Qt::Key_V, Command::VerticalMode},
    {Qt::Key_X, Command::Exit},
    {Qt::Key_F10, Command::OpenMenu},
}};

// The digit of a main-row key, also when Shift turned it into another character:
// the physical key is then read from the platform's own key codes.
char MainRowDigit(const QKeyEvent& event) {
  if (event.modifiers() & Qt::KeypadModifier) return 0;
  const int key = event.key();
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<char>('0' + (key - Qt::Key_0));
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb")) {
    // X key codes 10-18 are the main-row digits 1-9.
    const quint32 code = event.nativeScanCode();
    if (code >= 10 && code <= 18) return static_cast<char>('1' + (code - 10));
  } else if (platform == QLatin1String("windows")) {
    const quint32 virtualKey = event.nativeVirtualKey();
    if (virtualKey >= 0x30 && virtualKey <= 0x39) return static_cast<char>(virtualKey);
  }
  return 0;
}

}  // namespace

Shortcut ShortcutOf(const QKeyEvent& event) {
  if (const char digit = MainRowDigit(event); digit != 0) {
    for (const ToolInfo& info : kTools) {
      if (info.key == digit) return {Command::ToggleTool, info.tool};
    }
    return {};
  }
  const int key = event.key();
  for (const CommandKey& entry : kCommandKeys) {
    if (entry.key == key) return {entry.command, Tool::Roll};
  }
  return {};
}

}  // namespace tavu

namespace tavu {

ShortcutHook::ShortcutHook(Handler handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {}

bool ShortcutHook::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && handler_ && handler_(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tavu
