#include "ui/shell/app_commands.h"

namespace tavu {

AppCommands& Commands() {
  static AppCommands commands;
  return commands;
}

void ClickEditDiceMenuItem() {
  if (Commands().clickEditDiceMenu) Commands().clickEditDiceMenu();
}

}  // namespace tavu
