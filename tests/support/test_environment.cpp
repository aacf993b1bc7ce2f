#include "support/test_environment.h"

#include <QDir>
#include <QSettings>

#include "shell/text_library.h"

namespace tavu::test {

TemporaryConfig::TemporaryConfig() {
  qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
  // The roll log's file too (QStandardPaths::AppDataLocation) stays out of the user's.
  qputenv("XDG_DATA_HOME", DataPath().toUtf8());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
}

QString TemporaryConfig::DataPath() const { return dir_.path() + QStringLiteral("/data"); }

QString TemporaryConfig::SettingsFile() const { return dir_.path() + QStringLiteral("/Tavu/Tavu.ini"); }

QString BuiltTextLibraryPath() { return QStringLiteral(TAVU_TEST_TEXT_LIBRARY); }

void LoadBuiltTextLibrary() { OpenTextLibrary(TAVU_TEST_TEXT_LIBRARY); }

StartedApp::StartedApp() : windows(std::make_unique<StartupWindows>(BuiltTextLibraryPath())) {}

}  // namespace tavu::test
