/*
 * Sets Tavu's application and organisation names and installs TavuStyle, which QApplication takes
 * ownership of. Also overrides event delivery so that thrown errors are shown and a quit ends the
 * loop.
 */
#include "app/tavu_application.h"

#include <QEvent>
#include <QMessageBox>
#include <exception>

#include "app/tavu_style.h"
#include "ui/widgets/plain_text.h"

namespace tavu {

TavuApplication::TavuApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Tavu"));
  setOrganizationName(QStringLiteral("Tavu"));
  setStyle(new TavuStyle);
}

bool TavuApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    // The error's text goes through ShownPlain. Delivery then returns false, as for an unhandled
    // event, and the loop goes on.
    QMessageBox::critical(nullptr, QStringLiteral("Tavu"), ShownPlain(QString::fromUtf8(error.what())));
  } catch (...) {
    QMessageBox::critical(nullptr, QStringLiteral("Tavu"), QStringLiteral("Unknown error"));
  }
  return false;
}

bool TavuApplication::event(QEvent* event) {
  // QApplication's own handling would ask the windows first; the core's ends the loop.
  if (event->type() == QEvent::Quit)
    return QCoreApplication::event(event);  // NOLINT(bugprone-parent-virtual-call)
  return QApplication::event(event);
}

}  // namespace tavu
