// Where start-up puts each tool's window and toolbar button; the main window, the
// settings and the tools walk these in toolbar order.
#pragma once

#include <array>

#include "core/tool_table.h"

class QWidget;
class QAbstractButton;

namespace tavu {

struct ToolSlot {
  QWidget* window = nullptr;
  QAbstractButton* button = nullptr;
};

class ToolSlots {
 public:
  ToolSlot& Of(Tool tool) { return slots_[static_cast<std::size_t>(tool)]; }
  const ToolSlot& Of(Tool tool) const { return slots_[static_cast<std::size_t>(tool)]; }
  QWidget* Window(Tool tool) const { return Of(tool).window; }

  // The simulated click of the tool's toolbar button: the only way a tool window is
  // shown or hidden.
  void Click(Tool tool) const;

 private:
  std::array<ToolSlot, kToolCount> slots_{};
};

}  // namespace tavu
