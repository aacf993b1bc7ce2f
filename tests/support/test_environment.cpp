#include "support/test_environment.h"

#include <QDir>
#include <QSettings>

#include "ui/shell/library_file.h"

namespace tavu::test {

namespace {
// Any fixed time: tests that care about the dice script them.
constexpr std::int64_t kSeedSeconds = 1700000000;
}  // namespace

TemporaryConfig::TemporaryConfig(const QString& subfolder)
    : path_(subfolder.isEmpty() ? dir_.path() : dir_.filePath(subfolder)), previous_(qgetenv("XDG_CONFIG_HOME")) {
  QDir().mkpath(path_);
  qputenv("XDG_CONFIG_HOME", path_.toUtf8());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path_);
}

// Later stores go back to the folder the test run gave (CTest gives each test its own).
TemporaryConfig::~TemporaryConfig() {
  const QString previous = previous_.isEmpty() ? QDir::homePath() + QStringLiteral("/.config")
                                               : QString::fromLocal8Bit(previous_);
  if (previous_.isEmpty())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", previous_);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, previous);
}

QString TemporaryConfig::SettingsFile() const { return path_ + QStringLiteral("/Tavu/Tavu.ini"); }

QString BuiltTextLibraryPath() { return QStringLiteral(TAVU_TEST_TEXT_LIBRARY); }

std::unique_ptr<TextLibrary> LoadBuiltTextLibrary() { return ReadTextLibraryFile(BuiltTextLibraryPath()); }

const TextLibrary& BuiltTexts() {
  static const std::unique_ptr<const TextLibrary> texts = LoadBuiltTextLibrary();
  if (texts == nullptr) qFatal("the built text library cannot be read");
  return *texts;
}

QString BuiltText(int number) { return QString::fromStdString(BuiltTexts().Text(number)); }

std::unique_ptr<Session> MakeSession() { return std::make_unique<Session>(LoadBuiltTextLibrary(), kSeedSeconds); }

StartedApp::StartedApp() : StartedApp([](Session&) {}) {}

StartedApp::StartedApp(const std::function<void(Session&)>& prepare) : session(MakeSession()) {
  prepare(*session);
  windows = std::make_unique<StartupWindows>(*session);
}

// The windows go before the session they share.
StartedApp::~StartedApp() { windows.reset(); }

}  // namespace tavu::test
