#include "ui/shell/shortcut_table.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tavu {
namespace {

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
  if (key == Qt::Key_F10) return {Command::OpenMenu};
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return {Command::MenuLetter, Tool::Roll, key};
  return {};
}

}  // namespace tavu

namespace tavu {
namespace {

constexpr char kPlainTypingProperty[] = "tavuPlainTypingField";

// Whether the widget is a marked field, lies in a marked window, or in a dialog that a
// marked window opened (a dialog's parent is the window that opened it).
bool IsMarked(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    if (widget->property(kPlainTypingProperty).toBool()) return true;
  }
  return false;
}

// A key typing a character without Ctrl or Alt, bound for a marked field or window: the
// receiver, or the focus widget when the press is still at its window's door.
bool TypesIntoMarkedField(QObject* watched, const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if (key.text().isEmpty() || !key.text().front().isPrint()) return false;
  const auto* widget = qobject_cast<const QWidget*>(watched);
  if (widget == nullptr) widget = QApplication::focusWidget();
  if (IsMarked(widget)) return true;
  // A completion list takes the keys typed into its field, which keeps the focus.
  return widget != nullptr && widget->window()->windowType() == Qt::Popup &&
         IsMarked(QApplication::focusWidget());
}

}  // namespace

void LetPlainTypingThrough(QWidget* field) { field->setProperty(kPlainTypingProperty, true); }

void LetPlainTypingThroughWindow(QWidget* window) { LetPlainTypingThrough(window); }

ShortcutHook::ShortcutHook(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {}

bool ShortcutHook::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && handler_) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (!TypesIntoMarkedField(watched, key) && handler_(key)) {
      event->accept();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tavu
