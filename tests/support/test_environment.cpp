#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include "ui/shell/main_form.h"

namespace tavu::test {

namespace {
// Any fixed seed: tests that care about the dice script them.
constexpr std::uint32_t kDiceSeed = 1700000000;
}  // namespace

TemporaryConfig::TemporaryConfig(const QString& subfolder)
    : path_(subfolder.isEmpty() ? dir_.path() : dir_.filePath(subfolder)),
      previous_(qgetenv("XDG_CONFIG_HOME")),
      previousData_(qgetenv("XDG_DATA_HOME")) {
  QDir().mkpath(path_);
  qputenv("XDG_CONFIG_HOME", path_.toUtf8());
  // The roll log's file too (QStandardPaths::AppDataLocation) stays out of the user's.
  qputenv("XDG_DATA_HOME", DataPath().toUtf8());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path_);
}

QString TemporaryConfig::DataPath() const { return path_ + QStringLiteral("/data"); }

namespace {
void RestoreVariable(const char* name, const QByteArray& value) {
  if (value.isEmpty())
    qunsetenv(name);
  else
    qputenv(name, value);
}
}  // namespace

// Later stores go back to the folders the test run gave (CTest gives each test its own).
TemporaryConfig::~TemporaryConfig() {
  RestoreVariable("XDG_CONFIG_HOME", previous_);
  RestoreVariable("XDG_DATA_HOME", previousData_);
  const QString previous =
      previous_.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : QString::fromLocal8Bit(previous_);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, previous);
}

QString TemporaryConfig::SettingsFile() const { return path_ + QStringLiteral("/Tavu/Tavu.ini"); }

QStringList MappedLibraries(qint64 pid) {
  QFile maps(pid == 0 ? QStringLiteral("/proc/self/maps") : QStringLiteral("/proc/%1/maps").arg(pid));
  if (!maps.open(QIODevice::ReadOnly)) return {};
  QStringList libraries;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const int path = line.indexOf('/');
    if (path >= 0 && line.contains(".so")) libraries << QString::fromLocal8Bit(line.mid(path));
  }
  libraries.removeDuplicates();
  return libraries;
}

std::unique_ptr<Session> MakeSession() {
  return std::make_unique<Session>(LoadBuiltTextLibrary(), kDiceSeed);
}

StartedApp::StartedApp() : StartedApp([](Session&) {}) {}

StartedApp::StartedApp(const std::function<void(Session&)>& prepare) : session(MakeSession()) {
  prepare(*session);
  windows = std::make_unique<StartupWindows>(*session);
}

// The windows go before the session they share.
StartedApp::~StartedApp() { windows.reset(); }

ProgramRun::ProgramRun() { windows->Main()->show(); }
ProgramRun::~ProgramRun() { windows.reset(); }

}  // namespace tavu::test
