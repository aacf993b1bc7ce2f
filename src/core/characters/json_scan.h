// A first pass over a JSON text before it is parsed: its nesting is bounded, so that a
// hostile file cannot make the parser or the tree built from it go arbitrarily deep, and
// its long strings (an embedded portrait) are emptied, since nothing read from a character
// is that long and the parser walks strings slowly.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavu::characters {

struct ScannedJson {
  std::optional<std::size_t> tooDeep;  // the byte at which nesting first went past the bound
  std::string text;                    // the text with its long strings emptied; empty when none were
  // Where strings were emptied, in `text`'s offsets, and how many bytes each lost.
  std::vector<std::pair<std::size_t, std::size_t>> emptied;
};

// Brackets inside strings do not count; a string longer than longestString between its
// quotes is emptied. A string left open at the end is kept for the parser to refuse.
ScannedJson ScanJson(std::string_view json, int maxDepth, std::size_t longestString);

// The offset in the original text of an offset in the scanned one.
std::size_t OriginalOffset(const ScannedJson& scanned, std::size_t offset);

}  // namespace tavu::characters
