#include "app/run_tavu.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QTranslator>

#include "app/instance/quit_signals.h"
#include "app/instance/single_instance.h"
#include "app/startup_windows.h"
#include "core/engine/system_seed.h"
#include "core/text_ids.h"
#include "ui/rolllog/roll_log_store.h"
#include "ui/shell/library_file.h"
#include "ui/shell/main_form.h"
#include "ui/shell/qt_translations.h"
#include "ui/shell/session.h"
#include "ui/shell/settings_store.h"
#include "ui/shell/text_libraries.h"
#include "ui/shell/texts.h"
#include "ui/widgets/plain_text.h"

namespace tavu {
namespace {

QString SettingsFolder() { return QFileInfo(OpenSettingsStore()->fileName()).absolutePath(); }

// A later start asked for the running Tavu: its toolbar comes to the front.
void RaiseToolbar(QWidget* main) {
  if (!main->isVisible()) return;
  main->raise();
  main->activateWindow();
}

// Rows of the log that no file took and the user did not let go are written beside the
// log's file (or further afield); whether the run ended without any.
bool KeepUnsavedRows(RollLogStore* store) {
  if (store == nullptr || !store->RowsAtRisk()) return true;
  store->SaveFallback();
  return false;
}

}  // namespace

int RunTavu(const QString& libraryPath, const QStringList& files) {
  QApplication::setQuitOnLastWindowClosed(false);
  // The language's library, read before any window: the stored choice, else the desktop's.
  const QString language = ReadTextSetting(*OpenSettingsStore(), Setting::Language, QString());
  ChosenLibrary texts = ReadChosenLibrary(libraryPath, language, QLocale::system().uiLanguages());
  // Qt's own buttons and dialogs speak the same language; English needs nothing loaded.
  const std::unique_ptr<QTranslator> qtTexts = InstallQtTranslations(texts.tag);
  Session session(std::move(texts.library), SystemSeed());
  session.SetEnglishLibraryPath(libraryPath);
  // A run without texts would show empty windows and then store them: it ends here.
  if (!session.TextLibraryLoaded()) {
    QMessageBox::critical(nullptr, TitleText(), ShownPlain(QStringLiteral("Unable to load ") + libraryPath));
    return 1;
  }
  SingleInstance instance(SettingsFolder());
  switch (instance.Take(files)) {
    case SingleInstance::Claim::HandedOn:
      return 0;
    case SingleInstance::Claim::NoAnswer:
      QMessageBox::warning(nullptr, TitleText(), session.Text(text::kInstanceDoesNotAnswer));
      return 1;
    case SingleInstance::Claim::First:
    case SingleInstance::Claim::Unguarded:
      break;
  }
  StartupWindows windows(session, StartupWindows::Build::MainFirst);
  // A run that ends otherwise than by closing the main window (the platform's quit
  // request, a session's end, a quit signal) closes it last, so its close step stores
  // the settings; the roll log stores itself then too. Nobody is there to be asked
  // about unsaved rows: they go to the fallback file below.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, windows.Main(), [&windows, &session] {
    session.RollLog().mayEnd = nullptr;
    if (windows.Main()->isVisible()) windows.Main()->close();
  });
  const QuitSignals quitSignals([] { QCoreApplication::quit(); });
  // The loop's first act shows the main window, whose show step loads its settings; the
  // other windows follow its first frame and load theirs. Files come after them: this
  // run's own, then those of later starts.
  windows.Start([&windows, &session, &instance, &files] {
    // Queued behind the files reopened from the last run, so this run's own come last:
    // their page is the one shown, and what went wrong with them stays said.
    if (!files.isEmpty())
      QTimer::singleShot(0, windows.Main(), [&session, &files] { session.Commands().OpenFiles(files); });
    instance.SetReceiver([&windows, &session](const QStringList& paths) {
      RaiseToolbar(windows.Main());
      if (!paths.isEmpty()) session.Commands().OpenFiles(paths);
    });
  });
  const int code = QApplication::exec();
  return KeepUnsavedRows(windows.LogStore()) ? code : kEndedWithUnsavedRows;
}

}  // namespace tavu
