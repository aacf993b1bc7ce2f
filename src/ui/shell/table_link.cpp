/*
 * Each setter emits its signal only on a real change, and the secret switch can be on only while
 * the game master seat is held.
 */
#include "ui/shell/table_link.h"

namespace tavu {

void TableLink::SetMark(Mark mark, const QString& hint) {
  if (mark == mark_ && hint == hint_) return;
  mark_ = mark;
  hint_ = hint;
  emit MarkChanged();
}

void TableLink::SetGameMaster(bool on) {
  if (on == gameMaster_) return;
  gameMaster_ = on;
  // The secret is cleared before GameMasterChanged is sent, so that signal's listeners already
  // read Secret() as false.
  if (!on) SetSecret(false);
  emit GameMasterChanged(on);
}

void TableLink::SetSecret(bool on) {
  on = on && gameMaster_;
  if (on == secret_) return;
  secret_ = on;
  emit SecretChanged(on);
}

void TableLink::ShowWindow() const {
  if (showWindow) showWindow();
}

}  // namespace tavu
