#include "ui/characters/characters_wiring.h"

#include <QSettings>
#include <QTimer>
#include <memory>
#include <utility>

#include "ui/characters/characters_form.h"
#include "ui/shell/session.h"
#include "ui/shell/settings_store.h"

namespace tavu {
namespace {

// The window's objectName, the section of its settings.
constexpr const char* kSection = "CharactersForm";

// One path a line; a line break cannot be part of a path the store gives back whole.
QStringList StoredFiles(QSettings& store) {
  QStringList paths =
      ReadTextSetting(store, Setting::CharacterFiles, QString()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (paths.size() > TCharactersForm::kMaxOpenCharacters)
    paths = paths.mid(0, TCharactersForm::kMaxOpenCharacters);
  return paths;
}

// An earlier run left the window a place (it was shown then) or files to reopen.
bool LeftStored(QSettings& store, const QStringList& files) {
  const QString section = QString::fromLatin1(kSection);
  return !files.isEmpty() || ReadSetting(store, Setting::Visible, section, 0) != 0 ||
         (store.contains(section + QStringLiteral("/Top")) &&
          store.contains(section + QStringLiteral("/Left")));
}

// The window, made on its first use; it reads its stored place and size once, with the
// other windows' settings or when it is made after them.
class LazyWindow {
 public:
  explicit LazyWindow(CharactersWindow window) : window_(std::move(window)) {}

  TCharactersForm* Made() {
    TCharactersForm* window = window_(true);
    if (!placed_) RestorePlacement(*OpenSettingsStore(), window, nullptr, true);
    placed_ = true;
    return window;
  }

  void LoadSettings(QSettings& store) {
    const QStringList files = StoredFiles(store);
    TCharactersForm* window = window_(false);
    if (window == nullptr && !LeftStored(store, files)) return;
    if (window == nullptr) window = window_(true);
    placed_ = true;
    RestorePlacement(store, window, nullptr, true);
    const bool visible = ReadSetting(store, Setting::Visible, window->objectName(), 0) != 0;
    if (files.isEmpty() && !visible) return;
    // Read on a later turn of the event loop: never ahead of the toolbar's first frame.
    QTimer::singleShot(0, window, [window, files, visible] {
      if (!files.isEmpty()) window->OpenFiles(files, false);
      if (visible) window->ShowWindow();
    });
  }

  void SaveSettings(QSettings& store) const {
    TCharactersForm* window = window_(false);
    QStringList paths;
    if (window != nullptr) {
      // A window never shown keeps no place: it takes its first one when first shown.
      if (window->testAttribute(Qt::WA_Moved)) SavePlacement(store, window);
      for (const QString& path : window->OpenPaths())
        if (!path.contains(QLatin1Char('\n'))) paths << path;
    }
    WriteTextSetting(store, Setting::CharacterFiles, paths.join(QLatin1Char('\n')));
  }

 private:
  CharactersWindow window_;
  bool placed_ = false;
};

}  // namespace

void InstallCharactersWindow(Session& session, CharactersWindow window) {
  const auto lazy = std::make_shared<LazyWindow>(std::move(window));
  AppCommands& commands = session.Commands();
  commands.openFiles = [lazy](const QStringList& paths) { lazy->Made()->OpenFiles(paths); };
  commands.showCharacters = [lazy] { lazy->Made()->ShowWindow(); };
  commands.featureSettings.push_back({[lazy](QSettings& store) { lazy->LoadSettings(store); },
                                      [lazy](QSettings& store) { lazy->SaveSettings(store); }});
}

}  // namespace tavu
