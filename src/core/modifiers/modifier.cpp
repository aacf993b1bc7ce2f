/*
 * Validates modifiers and keeps the list of those in force. Add is the only way the list grows,
 * and only for a modifier IsValidModifier accepts while the list holds fewer than
 * kModifierListMaximum. Applying copies the modifiers of one kind in list order, and UseOnce both
 * returns and removes those of the kind whose span is Once.
 */
#include "core/modifiers/modifier.h"

#include <algorithm>

namespace tavu {

bool IsValidModifier(const Modifier& modifier) {
  if (modifier.name.empty() || modifier.name.size() > kModifierNameBytes) return false;
  // Bytes below 0x20 and 0x7F are refused; bytes from 0x80 up pass, so UTF-8 names are kept
  // without their encoding being checked.
  const bool control = std::any_of(modifier.name.begin(), modifier.name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
  // The range check refuses a ModifierKind cast from an integer outside the enum's six values.
  return !control && modifier.value >= kModifierValueMinimum && modifier.value <= kModifierValueMaximum &&
         static_cast<int>(modifier.kind) >= 0 && static_cast<int>(modifier.kind) < kModifierKindCount;
}

bool ModifierList::Add(const Modifier& modifier) {
  if (!IsValidModifier(modifier) || items_.size() >= kModifierListMaximum) return false;
  items_.push_back(modifier);
  return true;
}

void ModifierList::RemoveAt(std::size_t index) {
  // An index past the end is ignored.
  if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::vector<Modifier> ModifierList::Applying(ModifierKind kind) const {
  std::vector<Modifier> applying;
  std::copy_if(items_.begin(), items_.end(), std::back_inserter(applying),
               [kind](const Modifier& modifier) { return modifier.kind == kind; });
  return applying;
}

std::vector<Modifier> ModifierList::UseOnce(ModifierKind kind) {
  std::vector<Modifier> used;
  const auto spent = [kind](const Modifier& modifier) {
    return modifier.kind == kind && modifier.span == ModifierSpan::Once;
  };
  std::copy_if(items_.begin(), items_.end(), std::back_inserter(used), spent);
  // copy_if and erase_if use the same predicate, so the list returned is exactly what is removed,
  // in list order.
  std::erase_if(items_, spent);
  return used;
}

}  // namespace tavu
