// Start-up: the application, the ten start-up windows, the event loop.
#include <QMessageBox>
#include <exception>

#include "shell/main_form.h"
#include "shell/text_library.h"
#include "startup/startup_windows.h"
#include "startup/tavu_application.h"

int main(int argc, char** argv) {
  tavu::TavuApplication app(argc, argv);
  try {
    const QString libraryPath = QString::fromStdString(
        tavu::TextLibraryPath(QCoreApplication::applicationFilePath().toStdString()));
    tavu::StartupWindows windows(libraryPath);
    if (!windows.Main()->TextLibraryLoaded()) return 1;
    windows.Main()->show();
    return app.exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QStringLiteral("Tavu"), QString::fromUtf8(error.what()));
    return 1;
  }
}
