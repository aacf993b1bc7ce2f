// The settings store: the dice list, colours, display modes, quick mode and window
// placements, kept for the current user between runs. Names, kinds and defaults come
// from the settings schema.
#pragma once

#include <QString>
#include <memory>

#include "core/settings/settings_schema.h"

class QSettings;
class QAbstractButton;
class QWidget;

namespace tavu {

class Session;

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

// One setting of the schema, read as its kind (a boolean as 0 or 1). A number outside
// the schema's bounds reads as the fallback. `section` names a window's section for the
// placement values and is ignored for the others.
int ReadSetting(QSettings& store, Setting setting, const QString& section, int fallback);
// A preference, falling back on the schema's default.
int ReadSetting(QSettings& store, Setting setting);
void WriteSetting(QSettings& store, Setting setting, const QString& section, int value);
void WriteSetting(QSettings& store, Setting setting, int value);
QString ReadTextSetting(QSettings& store, Setting setting, const QString& fallback);
QString DefaultText(Setting setting);
// Whether the setting is stored and reads as exactly this text.
bool StoredTextIs(QSettings& store, Setting setting, const QString& value);
// Whether a value of the setting's own section is stored at all.
bool SettingStored(QSettings& store, Setting setting);
void WriteTextSetting(QSettings& store, Setting setting, const QString& value);
// A text kept in a window's own section.
QString ReadTextSetting(QSettings& store, Setting setting, const QString& section, const QString& fallback);
void WriteTextSetting(QSettings& store, Setting setting, const QString& section, const QString& value);

// Placement of one window in the section named after its objectName. A window whose
// caption strip would show on no screen's work area stays where it was; a restored size
// is kept within the work area and at least the window's minimum.
void RestorePlacement(QSettings& store, QWidget* window, QAbstractButton* button, bool sizeRestored);
void SavePlacement(QSettings& store, const QWidget* window);

// The toolbar's display modes as stored.
struct ToolbarModes {
  bool verticalMode = false;
  bool showIcons = true;
  bool showCaptions = true;
};
// The quick mode and odds switches as stored.
struct StoredSwitches {
  bool quickMode = false;
  bool showOdds = true;
};

// The settings are read in two steps when the main window is first shown. This one
// comes before its first frame: it places the main window, reads the caption colour
// into the session and returns the toolbar's display modes.
ToolbarModes LoadToolbarSettings(Session& session, QWidget* main);
// Then, once every start-up window exists: fills the dice list (storing it when it is
// missing or stored otherwise), places the tool, quick and log windows, reopening the
// tools stored as open, reads the other colours and returns the two switches.
StoredSwitches LoadWindowSettings(Session& session);
// Written once when the main window closes.
void SaveSettings(const Session& session, const QWidget* main, const DisplayModes& modes);

}  // namespace tavu
