// Shared set-up for tests: a fresh configuration folder, the built text library, a
// session as start-up makes it, and the start-up windows created as the program
// creates them.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/startup_windows.h"
#include "support/built_texts.h"
#include "textlib/text_library.h"
#include "ui/shell/session.h"

namespace tavu::test {

// Points XDG_CONFIG_HOME and the settings store at a new empty temporary folder for the
// object's lifetime, or at a folder of the given relative name made inside it;
// XDG_DATA_HOME at a folder inside it.
class TemporaryConfig {
 public:
  explicit TemporaryConfig(const QString& subfolder = QString());
  ~TemporaryConfig();
  TemporaryConfig(const TemporaryConfig&) = delete;
  TemporaryConfig& operator=(const TemporaryConfig&) = delete;

  QString Path() const { return path_; }
  QString DataPath() const;
  // The settings file as Tavu writes it on this platform.
  QString SettingsFile() const;

 private:
  QTemporaryDir dir_;
  QString path_;
  QByteArray previous_;
  QByteArray previousData_;
};

// The shared libraries a process has mapped (this one when `pid` is 0), each path once.
QStringList MappedLibraries(qint64 pid = 0);
// A session on the built text library, its dice seeded with a fixed value.
std::unique_ptr<Session> MakeSession();

// The ten start-up windows, with the built text library, in a fresh configuration.
struct StartedApp {
  TemporaryConfig config;
  std::unique_ptr<Session> session;
  std::unique_ptr<StartupWindows> windows;
  StartedApp();
  // `prepare` sets up the session before any window is made.
  explicit StartedApp(const std::function<void(Session&)>& prepare);
  ~StartedApp();
  StartedApp(const StartedApp&) = delete;
  StartedApp& operator=(const StartedApp&) = delete;
};

// One run of the program in whatever configuration folder the test has set: a session
// and the start-up windows, up to the main window's first show.
struct ProgramRun {
  std::unique_ptr<Session> session = MakeSession();
  std::unique_ptr<StartupWindows> windows = std::make_unique<StartupWindows>(*session);
  ProgramRun();
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;
  TMainForm* Main() const { return windows->Main(); }
  TQuickForm* Quick() const { return windows->Quick(); }
  TLogForm* Log() const { return windows->Log(); }
};

// The control of the window with that objectName; a missing control ends the test run.
template <typename T>
T* Control(const QWidget* window, const char* name) {
  T* control = window->findChild<T*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

}  // namespace tavu::test
