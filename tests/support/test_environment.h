// Shared set-up for window tests: a fresh configuration folder, the built text library,
// and the start-up windows created as the program creates them.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "startup/startup_windows.h"

namespace tavu::test {

// Points XDG_CONFIG_HOME at a new empty temporary folder for the object's lifetime.
class TemporaryConfig {
 public:
  TemporaryConfig();
  QString Path() const { return dir_.path(); }
  // The settings file as Tavu writes it on this platform.
  QString SettingsFile() const;

 private:
  QTemporaryDir dir_;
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

}  // namespace tavu::test
