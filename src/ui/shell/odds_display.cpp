#include "ui/shell/odds_display.h"

namespace tavu {

// Changed is emitted only when the value actually changes.
void OddsSwitch::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  emit Changed(on);
}

}  // namespace tavu
