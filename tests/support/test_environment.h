// Shared set-up for window tests: a fresh configuration folder, the built text library,
// and the start-up windows created as the program creates them.
#pragma once

#include <QString>
#include <QWidget>
#include <QTemporaryDir>
#include <memory>

#include "startup/startup_windows.h"

namespace tavu::test {

// Points XDG_CONFIG_HOME at a new empty temporary folder for the object's lifetime, or at
// a folder of the given relative name made inside it; XDG_DATA_HOME at a folder inside it.
class TemporaryConfig {
 public:
  explicit TemporaryConfig(const QString& subfolder = QString());
  QString Path() const { return path_; }
  QString DataPath() const;
  // The settings file as Tavu writes it on this platform.
  QString SettingsFile() const;

 private:
  QTemporaryDir dir_;
  QString path_;
};

// Loads the built text library into LoadText without any window.
void LoadBuiltTextLibrary();
QString BuiltTextLibraryPath();

// The ten start-up windows, with the built text library, in a fresh configuration.
struct StartedApp {
  TemporaryConfig config;
  std::unique_ptr<StartupWindows> windows;
  StartedApp();
};

// The control of the window with that objectName; a missing control ends the test run.
template <typename T>
T* Control(const QWidget* window, const char* name) {
  T* control = window->findChild<T*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

}  // namespace tavu::test
