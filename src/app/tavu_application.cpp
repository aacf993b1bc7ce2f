#include "app/tavu_application.h"

#include "app/tavu_style.h"

#include <QMessageBox>
#include <exception>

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
    QMessageBox::critical(nullptr, QStringLiteral("Tavu"), QString::fromUtf8(error.what()));
  } catch (...) {
    QMessageBox::critical(nullptr, QStringLiteral("Tavu"), QStringLiteral("Unknown error"));
  }
  return false;
}

}  // namespace tavu
