// Checks shared by the rolling tools' window tests: opening a tool through its toolbar
// button, and what the quick window shows.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "ui/widgets/colour_qt.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/quick_mode.h"
#include "ui/shell/texts.h"
#include "ui/shell/tool_slots.h"
#include "support/test_environment.h"

namespace tavu::test {

inline QColor TextColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }
inline QColor CategoryColour(ResultCategory category) { return ToQColor(ColourOf(category)); }

// Opens the tool the way the user does; the window is then visible and its button down.
inline void OpenTool(Tool tool) {
  if (!SlotOf(tool).window->isVisible()) ClickToolButton(tool);
}

struct QuickWindowText {
  QString roll;
  QString result;
  QString log;
};

// The texts the quick window shows.
inline QuickWindowText QuickWindowShows() {
  QWidget* quick = QuickForm();
  auto* roll = quick->findChild<QLabel*>(QStringLiteral("RollLabel"));
  auto* result = quick->findChild<QLabel*>(QStringLiteral("ResultLabel"));
  auto* log = quick->findChild<QPlainTextEdit*>(QStringLiteral("ResultMemo"));
  if (roll == nullptr || result == nullptr || log == nullptr) qFatal("the quick window lacks its controls");
  return {roll->text(), result->text(), log->toPlainText()};
}

}  // namespace tavu::test
