#include "startup/run_tavu.h"

#include <QApplication>
#include <QTimer>

#include "shell/main_form.h"
#include "startup/startup_windows.h"

namespace tavu {

int RunTavu(const QString& libraryPath) {
  QApplication::setQuitOnLastWindowClosed(false);
  StartupWindows windows(libraryPath);
  // A run without texts would show empty windows and then store them: it ends here.
  if (!windows.Main()->TextLibraryLoaded()) return 1;
  // A run that ends otherwise than by closing the main window (the platform's quit
  // request, a session's end) closes it last, so its close step stores the settings.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, windows.Main(), [&windows] {
    if (windows.Main()->isVisible()) windows.Main()->close();
  });
  // The loop's first act shows the main window, whose show step loads the settings.
  QTimer::singleShot(0, windows.Main(), [&windows] { windows.Main()->show(); });
  return QApplication::exec();
}

}  // namespace tavu
