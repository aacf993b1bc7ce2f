#include "ui/shell/tool_slots.h"

#include <QAbstractButton>

namespace tavu {

ToolSlot& SlotOf(Tool tool) {
  static std::array<ToolSlot, kToolCount> table;
  return table[static_cast<std::size_t>(tool)];
}

void ClickToolButton(Tool tool) {
  if (QAbstractButton* button = SlotOf(tool).button) button->click();
}

}  // namespace tavu
