// Finding the string tables and the version resource of a resource-only PE library
// (PE32 or PE32+). The file is untrusted: every offset and length is checked.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>

#include "textlib/text_bytes.h"

namespace tavu {

struct PeResources {
  // Text number -> the UTF-16LE characters of its string-table entry (no length prefix).
  std::map<int, ByteRange> strings;
  // The VS_VERSIONINFO block, when the library has one.
  std::optional<ByteRange> versionInfo;
};

// Whatever a damaged file still yields; nothing at all for a file that is no PE file.
PeResources ReadPeResources(std::span<const std::uint8_t> file);

}  // namespace tavu
