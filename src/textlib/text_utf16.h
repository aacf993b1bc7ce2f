// Decoding the library's UTF-16LE texts into UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tavu {

// Decodes UTF-16LE code units (two bytes each; an odd last byte is ignored) up to the
// first NUL, taking at most maxUnits units. A surrogate pair that the limit would split
// is left out whole; lone surrogates become U+FFFD.
std::string Utf16ToUtf8(std::span<const std::uint8_t> utf16le, std::size_t maxUnits);

}  // namespace tavu
