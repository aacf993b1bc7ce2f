// Where start-up puts each tool's window and toolbar button.
#pragma once

#include "core/tool_table.h"

class QWidget;
class QAbstractButton;

namespace tavu {

struct ToolSlot {
  QWidget* window = nullptr;
  QAbstractButton* button = nullptr;
};

ToolSlot& SlotOf(Tool tool);

// The simulated click of the tool's toolbar button: the only way a tool window is
// shown or hidden.
void ClickToolButton(Tool tool);

}  // namespace tavu
