// The nesting of a JSON text, measured before it is parsed so that a hostile file
// cannot make the parser or the tree built from it go arbitrarily deep.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tavu::characters {

// The byte at which the text's objects and lists first nest deeper than maxDepth, or
// nothing when they never do. Brackets inside strings do not count.
std::optional<std::size_t> FirstTooDeep(std::string_view json, int maxDepth);

}  // namespace tavu::characters
