// Checks shared by the rolling tools' window tests: opening a tool through its toolbar
// button, and what the quick window shows.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "support/test_environment.h"
#include "ui/shell/quick_form.h"
#include "ui/shell/session.h"
#include "ui/shell/texts.h"
#include "ui/widgets/colour_qt.h"

namespace tavu::test {

// A label's text as a person reads it: the no-break spaces that keep phrases on one line
// read as spaces.
inline QString ReadText(const QLabel* label) { return label->text().replace(QChar::Nbsp, QLatin1Char(' ')); }

inline QColor TextColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }
inline QColor CategoryColour(const Session& session, ResultCategory category) {
  return ToQColor(ColourOf(session.Colours(), category));
}

// Opens the tool the way the user does; the window is then visible and its button down.
inline void OpenTool(Session& session, Tool tool) {
  if (!session.Tools().Window(tool)->isVisible()) session.Tools().Click(tool);
}

struct QuickWindowText {
  QString roll;
  QString result;
  QString log;
};

// The texts the quick window shows.
inline QuickWindowText QuickWindowShows(const Session& session) {
  QWidget* quick = session.Quick().Window();
  auto* roll = quick->findChild<QLabel*>(QStringLiteral("RollLabel"));
  auto* result = quick->findChild<QLabel*>(QStringLiteral("ResultLabel"));
  auto* log = quick->findChild<QPlainTextEdit*>(QStringLiteral("ResultMemo"));
  if (roll == nullptr || result == nullptr || log == nullptr) qFatal("the quick window lacks its controls");
  return {ReadText(roll), ReadText(result), log->toPlainText()};
}

}  // namespace tavu::test
