// Start-up: the application, then the program's run.
#include <QMessageBox>
#include <exception>

#include "shell/text_library.h"
#include "startup/run_tavu.h"
#include "startup/tavu_application.h"

int main(int argc, char** argv) {
  // The application is built outside the try so that it still exists when the catch shows its
  // message box, which needs one.
  tavu::TavuApplication app(argc, argv);
  try {
    // The text library's path is found from the program's own file path.
    const QString libraryPath = QString::fromStdString(
        tavu::TextLibraryPath(QCoreApplication::applicationFilePath().toStdString()));
    return tavu::RunTavu(libraryPath);
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QStringLiteral("Tavu"), QString::fromUtf8(error.what()));
    return 1;
  }
}
