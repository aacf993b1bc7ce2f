// Start-up: the application, then the program's run.
#include <QMessageBox>
#include <exception>

#include "app/instance/file_arguments.h"
#include "app/run_tavu.h"
#include "app/tavu_application.h"
#include "textlib/text_library.h"
#include "ui/widgets/plain_text.h"

namespace {

// Tavu places its own windows and keeps the toolbar on top, which Wayland does not allow
// clients to do: run through X11 (XWayland) when it is there and no platform is forced.
void PreferX11OnWayland() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace

int main(int argc, char** argv) {
  PreferX11OnWayland();
  tavu::TavuApplication app(argc, argv);
  try {
    const QString libraryPath =
        QString::fromStdString(tavu::TextLibraryPath(QCoreApplication::applicationFilePath().toStdString()));
    return tavu::RunTavu(libraryPath, tavu::FileArguments(QCoreApplication::arguments()));
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QStringLiteral("Tavu"), tavu::ShownPlain(QString::fromUtf8(error.what())));
    return 1;
  }
}
