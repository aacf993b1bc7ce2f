// Commands whose windows live above the shell; start-up and the main window fill them.
#pragma once

#include <functional>

namespace tavu {

struct AppCommands {
  std::function<void()> editDiceList;      // EditDiceList: the modal dice list editor
  std::function<void()> showAbout;         // ShowAbout: the modal About window
  std::function<void()> showPreferences;   // ShowPreferences: the modal preferences window
  std::function<void()> clickEditDiceMenu; // click of the main menu's EditDiceMenuItem
  std::function<void()> clickHideAllMenu;  // click of the main menu's HideAllMenuItem
  std::function<void()> applyCaptionColour; // repaint the main caption strip in CaptionColor
};

AppCommands& Commands();

// The EditButton of the other-dice and damage windows: clicks the main menu entry.
void ClickEditDiceMenuItem();

}  // namespace tavu
