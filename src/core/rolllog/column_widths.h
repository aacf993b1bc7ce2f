// The roll log window's column widths as one stored text: "70,90,300,60,240,180", and a
// seventh for the Who column once rows came from a shared table.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/rolllog/roll_record.h"

namespace tavu {

using ColumnWidths = std::array<int, kRecordFieldCount>;

// Widths a stored text may hold; anything else reads as no stored widths at all.
inline constexpr int kMinColumnWidth = 8;
inline constexpr int kMaxColumnWidth = 10000;

// The width the Who column has when none is stored: it keeps the one the window gives it.
inline constexpr int kNoStoredWidth = 0;

// One decimal width per column in the order of RecordField, joined by commas; the Who
// column's is left out while it is kNoStoredWidth, so a log without a table stores what
// it always did.
std::string ColumnWidthsText(const ColumnWidths& widths);
// The widths of such a text, with or without the Who column's; nothing when it is not
// exactly that (another count, a width out of bounds, spaces, signs or any other
// character).
std::optional<ColumnWidths> ParseColumnWidths(std::string_view text);

}  // namespace tavu
