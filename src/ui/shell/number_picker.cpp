/*
 * Keeps a single process-wide handler set by the main window; until a handler is set,
 * ShowNumberPicker does nothing.
 */
#include "ui/shell/number_picker.h"

namespace tavu {
namespace {
NumberPickerHandler& Handler() {
  static NumberPickerHandler handler;
  return handler;
}
}  // namespace

void SetNumberPickerHandler(NumberPickerHandler handler) { Handler() = std::move(handler); }

void ShowNumberPicker(QWidget* window, SpinEdit* control, bool negatives) {
  if (Handler()) Handler()(window, control, negatives);
}

}  // namespace tavu
