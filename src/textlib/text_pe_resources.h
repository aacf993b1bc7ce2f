// Finding the string tables and the version resource of a resource-only PE library
// (PE32 or PE32+). The file is untrusted: every offset and length is checked, and the
// work done is linear in the size of the file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "textlib/text_bytes.h"

namespace tavu {

// One string-table block: the sixteen length-prefixed entries of numbers 16 * (id - 1) ...
struct StringBlock {
  std::uint32_t id = 0;
  ByteRange data;
};

struct PeResources {
  // Sorted by id, one block per id (the first one the directory lists).
  std::vector<StringBlock> stringBlocks;
  // The VS_VERSIONINFO block, when the library has one.
  std::optional<ByteRange> versionInfo;
};

// Whatever a damaged file still yields; nothing at all for a file that is no PE file.
PeResources ReadPeResources(std::span<const std::uint8_t> file);

}  // namespace tavu
