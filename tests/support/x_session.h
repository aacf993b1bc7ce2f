// A virtual X display for tests that run the built program as a user would: Xvfb,
// optionally with the openbox window manager, and xdotool to look and act.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tavu::test {

// A window-title pattern that matches `title` and nothing longer.
QString ExactTitle(const QString& title);

class XSession {
 public:
  XSession() = default;
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // The programs missing from PATH among those a session with a window manager needs.
  static QStringList MissingPrograms();
  // Why the X tests cannot run here (the programs missing), or empty when they can.
  static QByteArray UnavailableReason();

  // Starts the display, and openbox when asked, waiting until the manager has taken the
  // screen. False when either failed.
  bool Start(bool windowManager);

  // The system environment pointed at this display, with XDG_CONFIG_HOME set and Qt on X.
  QProcessEnvironment Environment(const QString& configHome) const;

  // Runs a program on this display to its end and returns its standard output.
  QString Run(const QString& program, const QStringList& args) const;

  // The id of the first visible window whose title matches, of the given process when
  // one is given, or empty after ten seconds.
  QString WaitForWindow(const QString& titlePattern, qint64 pid = 0) const;
  // Where the window stands on the root window, as xdotool reports it; (-1, -1) unknown.
  QPoint WindowPosition(const QString& window) const;
  void PressKey(const QString& window, const QString& key) const;
  // Keys pressed, and text typed, into whichever window has the keyboard.
  void PressKeys(const QStringList& keys) const;
  void TypeText(const QString& text) const;

 private:
  QProcess xvfb_;
  QProcess windowManager_;
  QString display_;
};

}  // namespace tavu::test

// In an X test's initTestCase: skips without the programs a session needs, or fails
// when TAVU_REQUIRE_X_TESTS is set (CI must run the X tests, never skip them).
#define TAVU_SKIP_OR_FAIL_WITHOUT_X()                                                   \
  do {                                                                                  \
    const QByteArray whyNoX = ::tavu::test::XSession::UnavailableReason();              \
    if (!whyNoX.isEmpty()) {                                                            \
      if (qEnvironmentVariableIsSet("TAVU_REQUIRE_X_TESTS")) QFAIL(whyNoX.constData()); \
      QSKIP(whyNoX.constData());                                                        \
    }                                                                                   \
  } while (false)
