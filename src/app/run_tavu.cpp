#include "app/run_tavu.h"

#include <QApplication>
#include <QMessageBox>
#include <ctime>

#include "app/startup_windows.h"
#include "ui/shell/library_file.h"
#include "ui/shell/main_form.h"
#include "ui/shell/session.h"
#include "ui/shell/texts.h"

namespace tavu {

int RunTavu(const QString& libraryPath) {
  QApplication::setQuitOnLastWindowClosed(false);
  Session session(ReadTextLibraryFile(libraryPath), static_cast<std::int64_t>(std::time(nullptr)));
  // A run without texts would show empty windows and then store them: it ends here.
  if (!session.TextLibraryLoaded()) {
    QMessageBox::critical(nullptr, TitleText(), QStringLiteral("Unable to load ") + libraryPath);
    return 1;
  }
  StartupWindows windows(session, StartupWindows::Build::MainFirst);
  // A run that ends otherwise than by closing the main window (the platform's quit
  // request, a session's end) closes it last, so its close step stores the settings.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, windows.Main(), [&windows] {
    if (windows.Main()->isVisible()) windows.Main()->close();
  });
  // The loop's first act shows the main window, whose show step loads its settings; the
  // other windows follow its first frame and load theirs.
  windows.Start();
  return QApplication::exec();
}

}  // namespace tavu
