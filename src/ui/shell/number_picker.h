// The number picker: a right-click menu of numbers for the spin edits.
#pragma once

#include <functional>

class QWidget;

namespace tavu {

class SpinEdit;

using NumberPickerHandler = std::function<void(QWidget* window, SpinEdit* control, bool negatives)>;

// The main window registers its picker here.
void SetNumberPickerHandler(NumberPickerHandler handler);
// Opens the picker under the control; a choice sets the control's text.
void ShowNumberPicker(QWidget* window, SpinEdit* control, bool negatives);

}  // namespace tavu
