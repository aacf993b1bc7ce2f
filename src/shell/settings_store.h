// The settings store: the dice list, colours, display modes, quick mode and window
// placements, kept for the current user between runs.
#pragma once

#include <QString>
#include <memory>

class QSettings;
class QAbstractButton;
class QWidget;

namespace tavu {

class TMainForm;

// Opens the store: HKEY_CURRENT_USER\Software\Tavu on Windows, Tavu/Tavu.ini in the
// user's configuration folder elsewhere.
std::unique_ptr<QSettings> OpenSettingsStore();

// Typed access to one value of a section. A missing value, or one that is not of its
// kind (a text where a number belongs), reads as the default.
int ReadInteger(QSettings& store, const QString& section, const QString& name, int fallback);
void WriteInteger(QSettings& store, const QString& section, const QString& name, int value);
bool ReadBoolean(QSettings& store, const QString& section, const QString& name, bool fallback);
// Written as "1" or "0".
void WriteBoolean(QSettings& store, const QString& section, const QString& name, bool value);
QString ReadText(QSettings& store, const QString& section, const QString& name, const QString& fallback);
void WriteText(QSettings& store, const QString& section, const QString& name, const QString& value);

// Placement of one window in the section named after its objectName. A window whose
// caption strip would show on no screen's work area stays where it was; a restored size
// is kept within the work area and at least the window's minimum.
void RestorePlacement(QSettings& store, QWidget* window, QAbstractButton* button, bool sizeRestored);
void SavePlacement(QSettings& store, const QWidget* window);

// Read once when the main window is first shown; written once when it closes.
void LoadSettings(TMainForm& main);
void SaveSettings(const TMainForm& main);

}  // namespace tavu
