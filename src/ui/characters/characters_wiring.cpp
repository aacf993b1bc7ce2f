#include "ui/characters/characters_wiring.h"

#include <QSettings>
#include <QTimer>

#include "ui/characters/characters_form.h"
#include "ui/shell/session.h"
#include "ui/shell/settings_store.h"

namespace tavu {
namespace {

// One path a line; a line break cannot be part of a path the store gives back whole.
QStringList StoredFiles(QSettings& store) {
  QStringList paths =
      ReadTextSetting(store, Setting::CharacterFiles, QString()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (paths.size() > TCharactersForm::kMaxOpenCharacters)
    paths = paths.mid(0, TCharactersForm::kMaxOpenCharacters);
  return paths;
}

void LoadSettings(TCharactersForm* window, QSettings& store) {
  RestorePlacement(store, window, nullptr, true);
  const bool visible = ReadSetting(store, Setting::Visible, window->objectName(), 0) != 0;
  const QStringList files = StoredFiles(store);
  if (files.isEmpty() && !visible) return;
  // Read on a later turn of the event loop: never ahead of the toolbar's first frame.
  QTimer::singleShot(0, window, [window, files, visible] {
    if (!files.isEmpty()) window->OpenFiles(files, false);
    if (visible) window->ShowWindow();
  });
}

void SaveSettings(TCharactersForm* window, QSettings& store) {
  // A window never shown keeps no place: it takes its first one when first shown.
  if (window->testAttribute(Qt::WA_Moved)) SavePlacement(store, window);
  QStringList paths;
  for (const QString& path : window->OpenPaths())
    if (!path.contains(QLatin1Char('\n'))) paths << path;
  WriteTextSetting(store, Setting::CharacterFiles, paths.join(QLatin1Char('\n')));
}

}  // namespace

void InstallCharactersWindow(Session& session, TCharactersForm* window) {
  AppCommands& commands = session.Commands();
  commands.openFiles = [window](const QStringList& paths) { window->OpenFiles(paths); };
  commands.showCharacters = [window] { window->ShowWindow(); };
  commands.featureSettings.push_back({[window](QSettings& store) { LoadSettings(window, store); },
                                      [window](QSettings& store) { SaveSettings(window, store); }});
}

}  // namespace tavu
