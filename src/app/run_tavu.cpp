#include "app/run_tavu.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <ctime>

#include "app/startup_windows.h"
#include "ui/shell/main_form.h"
#include "ui/shell/session.h"
#include "ui/shell/settings_store.h"
#include "ui/shell/text_libraries.h"
#include "ui/shell/texts.h"

namespace tavu {

int RunTavu(const QString& libraryPath) {
  QApplication::setQuitOnLastWindowClosed(false);
  // The language's library, read before any window: the stored choice, else the desktop's.
  const QString language = ReadTextSetting(*OpenSettingsStore(), Setting::Language, QString());
  ChosenLibrary texts = ReadChosenLibrary(libraryPath, language, QLocale::system().uiLanguages());
  Session session(std::move(texts.library), static_cast<std::int64_t>(std::time(nullptr)));
  session.SetEnglishLibraryPath(libraryPath);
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
