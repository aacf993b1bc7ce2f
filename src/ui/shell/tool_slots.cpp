/*
 * Does nothing when start-up has put no button in the tool's slot.
 */
#include "ui/shell/tool_slots.h"

#include <QAbstractButton>

namespace tavu {

void ToolSlots::Click(Tool tool) const {
  if (QAbstractButton* button = Of(tool).button) button->click();
}

}  // namespace tavu
