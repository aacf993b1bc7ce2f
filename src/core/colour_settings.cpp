/*
 * Looks up, for a kind of result, the colour the settings hold for it.
 */
#include "core/colour_settings.h"

namespace tavu {

ColourValue ColourOf(const ColourSettings& c, ResultCategory category) {
  switch (category) {
    case ResultCategory::Normal:
      return c.NormalColor;
    case ResultCategory::Success:
      return c.SuccessColor;
    case ResultCategory::CriticalSuccess:
      return c.CriticalSuccessColor;
    case ResultCategory::Failure:
      return c.FailureColor;
    case ResultCategory::CriticalFailure:
      return c.CriticalFailureColor;
  }
  // Reached only for a value outside the named categories, which falls back to the normal colour.
  return c.NormalColor;
}

}  // namespace tavu
