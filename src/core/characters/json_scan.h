// A first pass over a JSON text before it is parsed: its nesting and its count of values
// are bounded, so that a hostile file cannot make the parser or the tree built from it go
// arbitrarily deep or large, and its long strings (an embedded portrait) are emptied, since nothing read from
// a character is that long and the parser walks strings slowly.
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
  std::optional<std::size_t> tooMany;  // the byte at which the values first went past the bound
  std::string text;                    // the text with its long strings emptied; empty when none were
  // Where strings were emptied, in `text`'s offsets, and how many bytes each lost.
  std::vector<std::pair<std::size_t, std::size_t>> emptied;
};

struct JsonBounds {
  int maxDepth = 0;
  std::size_t maxValues = 0;      // counted by the objects and lists opened and the commas
  std::size_t longestString = 0;  // longer strings are emptied
};

// Brackets and commas inside strings do not count. A string left open at the end is kept
// for the parser to refuse.
ScannedJson ScanJson(std::string_view json, const JsonBounds& bounds);

// The offset in the original text of an offset in the scanned one.
std::size_t OriginalOffset(const ScannedJson& scanned, std::size_t offset);

}  // namespace tavu::characters
