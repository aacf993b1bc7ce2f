#include "support/test_environment.h"

#include <QDir>
#include <QSettings>

#include "shell/library_file.h"

namespace tavu::test {

TemporaryConfig::TemporaryConfig(const QString& subfolder)
    : path_(subfolder.isEmpty() ? dir_.path() : dir_.filePath(subfolder)) {
  QDir().mkpath(path_);
  qputenv("XDG_CONFIG_HOME", path_.toUtf8());
  // The roll log's file too (QStandardPaths::AppDataLocation) stays out of the user's.
  qputenv("XDG_DATA_HOME", DataPath().toUtf8());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path_);
}

QString TemporaryConfig::DataPath() const { return path_ + QStringLiteral("/data"); }

QString TemporaryConfig::SettingsFile() const { return path_ + QStringLiteral("/Tavu/Tavu.ini"); }

QString BuiltTextLibraryPath() { return QStringLiteral(TAVU_TEST_TEXT_LIBRARY); }

void LoadBuiltTextLibrary() { OpenTextLibrary(BuiltTextLibraryPath()); }

StartedApp::StartedApp() : windows(std::make_unique<StartupWindows>(BuiltTextLibraryPath())) {}

}  // namespace tavu::test
