#include "support/test_environment.h"

#include <QDir>
#include <QSettings>

#include "textlib/text_library.h"

namespace tavu::test {

namespace {
// Any fixed time: tests that care about the dice script them.
constexpr std::int64_t kSeedSeconds = 1700000000;
}  // namespace

TemporaryConfig::TemporaryConfig() : previous_(qgetenv("XDG_CONFIG_HOME")) {
  qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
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

QString TemporaryConfig::SettingsFile() const { return dir_.path() + QStringLiteral("/Tavu/Tavu.ini"); }

QString BuiltTextLibraryPath() { return QStringLiteral(TAVU_TEST_TEXT_LIBRARY); }

std::unique_ptr<TextLibrary> LoadBuiltTextLibrary() { return TextLibrary::FromFile(TAVU_TEST_TEXT_LIBRARY); }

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
