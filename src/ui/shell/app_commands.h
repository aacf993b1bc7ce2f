// Commands whose windows live above the shell or in the main window; start-up and the
// main window fill them, the tools and the preferences call them.
#pragma once

#include <functional>

class QWidget;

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

  // Each runs its command when one is set.
  void ClickEditDiceMenu() const;
  void ClickHideAllMenu() const;
  void ApplyCaptionColour() const;
  void ShowNumberPicker(QWidget* window, SpinEdit* control, bool negatives) const;
};

}  // namespace tavu
