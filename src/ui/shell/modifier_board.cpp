#include "ui/shell/modifier_board.h"

#include <utility>

namespace tavu {

bool ModifierBoard::Add(const Modifier& modifier) {
  if (!list_.Add(modifier)) return false;
  emit Changed();
  return true;
}

void ModifierBoard::RemoveAt(std::size_t index) {
  if (index >= list_.Items().size()) return;
  list_.RemoveAt(index);
  emit Changed();
}

// Tells the windows only of a real change, so that an empty list read at start leaves
// them exactly as they were made.
void ModifierBoard::Replace(const std::vector<Modifier>& modifiers) {
  ModifierList replaced;
  for (const Modifier& modifier : modifiers) replaced.Add(modifier);
  if (replaced.Items() == list_.Items()) return;
  list_ = std::move(replaced);
  emit Changed();
}

void ModifierBoard::RollMade(ModifierKind kind) {
  const std::vector<Modifier> spent = list_.UseOnce(kind);
  if (spent.empty()) return;
  emit Spent(spent);
  emit Changed();
}

void ModifierBoard::ShowWindow() const {
  if (showWindow) showWindow();
}

}  // namespace tavu
