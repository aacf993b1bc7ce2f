// The stored forms of modifier lists (the lasting modifiers in force, the user's ready
// list): one modifier a line, "kind<TAB>span<TAB>value<TAB>name". What is read is
// hostile: bounded in size and count, each line checked, and the lines refused counted
// so that none is dropped without a word.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/modifiers/modifier.h"

namespace tavu {

inline constexpr std::size_t kModifierFormBytes = std::size_t{16} * 1024;

struct ReadModifiers {
  std::vector<Modifier> modifiers;
  std::size_t refused = 0;  // lines that were not a modifier, or beyond the list's bound
  bool tooLarge = false;    // the whole text was over its bound and nothing was read
};

std::string WriteModifierForm(const std::vector<Modifier>& modifiers);
ReadModifiers ReadModifierForm(std::string_view form);

}  // namespace tavu
