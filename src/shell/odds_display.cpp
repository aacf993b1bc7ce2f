#include "shell/odds_display.h"

namespace tavu {

void OddsSwitch::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  emit Changed(on);
}

OddsSwitch& OddsDisplay() {
  // Lives for the whole run; the windows that listen disconnect as they go.
  static auto* display = new OddsSwitch;
  return *display;
}

}  // namespace tavu
