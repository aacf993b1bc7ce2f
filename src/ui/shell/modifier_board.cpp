#include "ui/shell/modifier_board.h"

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

void ModifierBoard::Replace(const std::vector<Modifier>& modifiers) {
  list_.Clear();
  for (const Modifier& modifier : modifiers) list_.Add(modifier);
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
