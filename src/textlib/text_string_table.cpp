/*
 * Walks a string-table block entry by entry, skipping each length-prefixed string, to find the
 * bytes of one entry without ever reading past the block.
 */
#include "textlib/text_string_table.h"

namespace tavu {

ByteRange StringTableEntry(const ByteReader& file, ByteRange block, int entry) {
  if (entry < 0 || entry >= kEntriesPerStringBlock) return {};
  std::uint64_t pos = 0;
  for (int i = 0;; ++i) {
    if (pos + 2 > block.size) return {};
    const auto units = file.U16(block.offset + pos);
    if (!units) return {};
    // Lengths count UTF-16 units, so an entry of 5 units spans 10 bytes.
    const std::uint64_t length = 2 * std::uint64_t{*units};
    pos += 2;
    if (length > block.size - pos) return {};  // cut short: this and later entries are lost
    if (i == entry) return ByteRange{block.offset + pos, length};
    pos += length;
  }
}

}  // namespace tavu
