#include "app/run_tavu.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <ctime>

#include "app/startup_windows.h"
#include "textlib/text_library.h"
#include "ui/shell/main_form.h"
#include "ui/shell/session.h"
#include "ui/shell/texts.h"

namespace tavu {

int RunTavu(const QString& libraryPath) {
  QApplication::setQuitOnLastWindowClosed(false);
  Session session(TextLibrary::FromFile(libraryPath.toStdString()), static_cast<std::int64_t>(std::time(nullptr)));
  // A run without texts would show empty windows and then store them: it ends here.
  if (!session.TextLibraryLoaded()) {
    QMessageBox::critical(nullptr, TitleText(), QStringLiteral("Unable to load ") + libraryPath);
    return 1;
  }
  StartupWindows windows(session);
  // The loop's first act shows the main window, whose show step loads the settings.
  QTimer::singleShot(0, windows.Main(), [&windows] { windows.Main()->show(); });
  return QApplication::exec();
}

}  // namespace tavu
