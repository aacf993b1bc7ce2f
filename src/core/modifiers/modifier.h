// A situational modifier (shock, darkness, a good tool, aiming) and the list of those in
// force: what each applies to, and whether the next roll of its kind uses it up.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tavu {

// The kinds of roll a modifier applies to: a success roll (the check window, the
// characters' skills and attributes), each side of a contest, an attack, an active
// defence, a reaction.
enum class ModifierKind { Success, ContestLeft, ContestRight, Attack, Defence, Reaction };
inline constexpr int kModifierKindCount = 6;

// Once: removed after the next roll of its kind. Lasting: stays until removed.
enum class ModifierSpan { Once, Lasting };

inline constexpr int kModifierValueMinimum = -20;
inline constexpr int kModifierValueMaximum = 20;
inline constexpr std::size_t kModifierNameBytes = 80;
inline constexpr std::size_t kModifierListMaximum = 40;

struct Modifier {
  std::string name;  // UTF-8, 1 .. kModifierNameBytes bytes, no control characters
  int value = 0;
  ModifierKind kind = ModifierKind::Success;
  ModifierSpan span = ModifierSpan::Once;
  bool operator==(const Modifier&) const = default;
};

// Whether a modifier may be held: a name of allowed length and bytes, a value in bounds.
bool IsValidModifier(const Modifier& modifier);

class ModifierList {
 public:
  const std::vector<Modifier>& Items() const { return items_; }
  bool Empty() const { return items_.empty(); }
  // Refused (false) when the modifier is not valid or the list is full.
  bool Add(const Modifier& modifier);
  void RemoveAt(std::size_t index);
  void Clear() { items_.clear(); }
  // The modifiers applying to a roll of this kind, in the list's order.
  std::vector<Modifier> Applying(ModifierKind kind) const;
  // Removes the once-modifiers of this kind, as after a roll that used them; returns
  // those removed.
  std::vector<Modifier> UseOnce(ModifierKind kind);

 private:
  std::vector<Modifier> items_;
};

}  // namespace tavu
