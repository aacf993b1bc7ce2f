#include "app/run_tavu.h"

#include <QApplication>
#include <QTimer>

#include "ui/shell/main_form.h"
#include "app/startup_windows.h"

namespace tavu {

int RunTavu(const QString& libraryPath) {
  QApplication::setQuitOnLastWindowClosed(false);
  StartupWindows windows(libraryPath);
  // A run without texts would show empty windows and then store them: it ends here.
  if (!windows.Main()->TextLibraryLoaded()) return 1;
  // The loop's first act shows the main window, whose show step loads the settings.
  QTimer::singleShot(0, windows.Main(), [&windows] { windows.Main()->show(); });
  return QApplication::exec();
}

}  // namespace tavu
