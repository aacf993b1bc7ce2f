// Commands whose windows live above the shell or in the main window; start-up and the
// main window fill them, the tools and the preferences call them.
#pragma once

#include <functional>
#include <vector>

class QSettings;
class QString;
class QWidget;
template <typename T>
class QList;
using QStringList = QList<QString>;

namespace tavu {

class SpinEdit;

struct AppCommands {
  std::function<void()> editDiceList;        // EditDiceList: the modal dice list editor
  std::function<void()> showAbout;           // ShowAbout: the modal About window
  std::function<void()> showPreferences;     // ShowPreferences: the modal preferences window
  std::function<void()> clickEditDiceMenu;   // click of the main menu's EditDiceMenuItem
  std::function<void()> clickHideAllMenu;    // click of the main menu's HideAllMenuItem
  std::function<void()> applyCaptionColour;  // repaint the main caption strip in CaptionColor
  // The number picker: a right-click menu of numbers under a spin edit; a choice sets
  // the control's text.
  std::function<void(QWidget* window, SpinEdit* control, bool negatives)> showNumberPicker;
  // Opens files named on the command line, this run's or a later start's that handed
  // them on to this one; the feature that reads them fills it in.
  std::function<void(const QStringList& paths)> openFiles;
  // Opens the characters window, or brings it to the front; filled in by that window.
  std::function<void()> showCharacters;
  // Settings of the windows above the shell, each with its own reading and writing:
  // read once the start-up windows exist, written with the others at exit.
  struct FeatureSettings {
    std::function<void(QSettings& store)> load;
    std::function<void(QSettings& store)> save;
  };
  std::vector<FeatureSettings> featureSettings;

  // Each runs its command when one is set.
  void ClickEditDiceMenu() const;
  void ClickHideAllMenu() const;
  void ApplyCaptionColour() const;
  void ShowNumberPicker(QWidget* window, SpinEdit* control, bool negatives) const;
  void OpenFiles(const QStringList& paths) const;
  void ShowCharacters() const;
  void LoadFeatureSettings(QSettings& store) const;
  void SaveFeatureSettings(QSettings& store) const;
};

}  // namespace tavu
