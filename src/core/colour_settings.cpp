#include "core/colour_settings.h"

namespace tavu {

ColourSettings& Colours() {
  static ColourSettings settings;
  return settings;
}

ColourValue ColourOf(ResultCategory category) {
  const ColourSettings& c = Colours();
  switch (category) {
    case ResultCategory::Normal: return c.NormalColor;
    case ResultCategory::Success: return c.SuccessColor;
    case ResultCategory::CriticalSuccess: return c.CriticalSuccessColor;
    case ResultCategory::Failure: return c.FailureColor;
    case ResultCategory::CriticalFailure: return c.CriticalFailureColor;
  }
  return c.NormalColor;
}

void ResetColourSettings() { Colours() = ColourSettings{}; }

}  // namespace tavu
