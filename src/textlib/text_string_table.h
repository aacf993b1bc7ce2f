// One string-table block of a text library: sixteen UTF-16LE strings, each after its
// length in units.
#pragma once

#include "textlib/text_bytes.h"

namespace tavu {

inline constexpr int kEntriesPerStringBlock = 16;

// The characters of entry `entry` (0 to 15) of the block at `block`; an empty range when
// the entry is empty or the block is cut short before its end.
ByteRange StringTableEntry(const ByteReader& file, ByteRange block, int entry);

}  // namespace tavu
