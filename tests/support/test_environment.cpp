#include "support/test_environment.h"

#include <QDir>
#include <QSettings>

#include "textlib/text_library.h"

namespace tavu::test {

TemporaryConfig::TemporaryConfig() {
  qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
}

QString TemporaryConfig::SettingsFile() const { return dir_.path() + QStringLiteral("/Tavu/Tavu.ini"); }

QString BuiltTextLibraryPath() { return QStringLiteral(TAVU_TEST_TEXT_LIBRARY); }

void LoadBuiltTextLibrary() { OpenTextLibrary(TAVU_TEST_TEXT_LIBRARY); }

StartedApp::StartedApp() : windows(std::make_unique<StartupWindows>(BuiltTextLibraryPath())) {}

}  // namespace tavu::test
