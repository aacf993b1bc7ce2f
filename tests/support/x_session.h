// A virtual X display for tests that run the built program as a user would: Xvfb,
// optionally with the openbox window manager, and xdotool to look and act.
#pragma once

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tavu::test {

class XSession {
 public:
  XSession() = default;
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // The programs missing from PATH among those a session with a window manager needs.
  static QStringList MissingPrograms();

  // Starts the display, and openbox when asked, waiting until the manager has taken the
  // screen. False when either failed.
  bool Start(bool windowManager);

  // The system environment pointed at this display, with XDG_CONFIG_HOME set and Qt on X.
  QProcessEnvironment Environment(const QString& configHome) const;

  // Runs a program on this display to its end and returns its standard output.
  QString Run(const QString& program, const QStringList& args) const;

  // The id of the first visible window whose title matches, or empty after ten seconds.
  QString WaitForWindow(const QString& titlePattern) const;
  // Where the window stands on the root window, as xdotool reports it; (-1, -1) unknown.
  QPoint WindowPosition(const QString& window) const;
  void PressKey(const QString& window, const QString& key) const;

 private:
  QProcess xvfb_;
  QProcess windowManager_;
  QString display_;
};

}  // namespace tavu::test
