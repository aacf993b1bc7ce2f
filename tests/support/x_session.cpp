/*
 * Runs a private Xvfb display, optionally with openbox, and drives it from tests through
 * short-lived xdotool and xprop processes. Start must come first: it fills display_, which
 * Environment copies into DISPLAY, and every Run, window search and key press goes through
 * Environment, as does the window manager, so all of them reach this display. The destructor stops
 * the window manager before the server.
 */
#include "support/x_session.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace tavu::test {

XSession::~XSession() {
  // The window manager is stopped before Xvfb, so the display is not taken away while openbox is
  // still running.
  for (QProcess* process : {&windowManager_, &xvfb_}) {
    if (process->state() == QProcess::NotRunning) continue;
    process->terminate();
    // A process that has not ended within five seconds of terminate is killed; the last wait, with
    // Qt's default limit of 30 seconds, lets QProcess collect it.
    if (!process->waitForFinished(5000)) process->kill();
    process->waitForFinished();
  }
}

QStringList XSession::MissingPrograms() {
  QStringList missing;
  // All four are checked whatever Start is later asked for, so a test without a window manager
  // still reports a missing openbox.
  for (const char* program : {"Xvfb", "xdotool", "xprop", "openbox"}) {
    if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) missing << program;
  }
  return missing;
}

QByteArray XSession::UnavailableReason() {
  const QStringList missing = MissingPrograms();
  if (missing.isEmpty()) return {};
  // With xprop and openbox absent this gives "xprop openbox missing (./test.sh installs them)".
  return missing.join(QLatin1Char(' ')).toUtf8() + " missing (./test.sh installs them)";
}

bool XSession::Start(bool windowManager) {
  // -noreset: the server would otherwise reset whenever its last client leaves, refusing
  // the next program that connects meanwhile.
  xvfb_.start(QStringLiteral("Xvfb"),
              {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
  // With -displayfd 1, Xvfb picks a free display number and writes it as one line to its standard
  // output; the loop below waits up to 200 times 100 ms for that line.
  if (!xvfb_.waitForStarted()) return false;
  for (int wait = 0; wait < 200 && !xvfb_.canReadLine(); ++wait) xvfb_.waitForReadyRead(100);
  if (!xvfb_.canReadLine()) return false;
  // A line "99" becomes display_ ":99".
  display_ = QStringLiteral(":") + QString::fromUtf8(xvfb_.readLine()).trimmed();
  if (!windowManager) return true;

  // openbox reaches the new display through Environment, and its output is discarded rather than
  // collected.
  windowManager_.setProcessEnvironment(Environment(QString()));
  windowManager_.setStandardOutputFile(QProcess::nullDevice());
  windowManager_.setStandardErrorFile(QProcess::nullDevice());
  windowManager_.start(QStringLiteral("openbox"), {});
  if (!windowManager_.waitForStarted()) return false;
  // A manager that has taken the screen names itself on the root window.
  for (int wait = 0; wait < 100; ++wait) {
    // This polls for about ten seconds. A false return here leaves both processes running until
    // the destructor stops them.
    if (Run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"})
            .contains(QStringLiteral("window id"))) {
      return true;
    }
    QThread::msleep(100);
  }
  return false;
}

QProcessEnvironment XSession::Environment(const QString& configHome) const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), display_);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  if (!configHome.isEmpty()) env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
  return env;
}

QString XSession::Run(const QString& program, const QStringList& args) const {
  QProcess process;
  process.setProcessEnvironment(Environment(QString()));
  process.start(program, args);
  // The exit code and standard error are ignored, and the output is read even when the 30 seconds
  // run out.
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString XSession::WaitForWindow(const QString& titlePattern, qint64 pid) const {
  // Without --all, xdotool takes a window that meets any one of the conditions.
  QStringList search{"search", "--all", "--onlyvisible"};
  if (pid != 0) search << QStringLiteral("--pid") << QString::number(pid);
  search << QStringLiteral("--name") << titlePattern;  // the pattern comes last
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString ids = Run(QStringLiteral("xdotool"), search);
    if (!ids.isEmpty()) return ids.split(QLatin1Char('\n')).first();
    QThread::msleep(100);
  }
  return {};
}

QPoint XSession::WindowPosition(const QString& window) const {
  static const QRegularExpression position(QStringLiteral("Position: (-?\\d+),(-?\\d+)"));
  const QRegularExpressionMatch match =
      position.match(Run(QStringLiteral("xdotool"), {"getwindowgeometry", window}));
  if (!match.hasMatch()) return {-1, -1};
  return {match.captured(1).toInt(), match.captured(2).toInt()};
}

void XSession::PressKey(const QString& window, const QString& key) const {
  // With --sync, each step waits until the window really is active and then focused, so the key
  // lands in it; --clearmodifiers keeps held modifiers out of it.
  Run(QStringLiteral("xdotool"), {"windowactivate", "--sync", window});
  Run(QStringLiteral("xdotool"), {"windowfocus", "--sync", window});
  Run(QStringLiteral("xdotool"), {"key", "--clearmodifiers", key});
}

void XSession::PressKeys(const QStringList& keys) const {
  Run(QStringLiteral("xdotool"), QStringList{"key", "--delay", "80"} + keys);
}

void XSession::TypeText(const QString& text) const {
  // "--" ends xdotool's options, so text that begins with '-' is typed rather than parsed.
  Run(QStringLiteral("xdotool"), {"type", "--delay", "80", "--", text});
}

QString ExactTitle(const QString& title) {
  // Escaping makes regex characters in the title literal: "a.b" becomes ^a\.b$.
  return QStringLiteral("^") + QRegularExpression::escape(title) + QStringLiteral("$");
}

}  // namespace tavu::test
