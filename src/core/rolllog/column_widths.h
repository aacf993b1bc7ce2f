// The roll log window's column widths as one stored text: "70,90,300,60,240,180".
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

// One decimal width per column in the order of RecordField, joined by commas.
std::string ColumnWidthsText(const ColumnWidths& widths);
// The widths of such a text; nothing when it is not exactly that (another count, a
// width out of bounds, spaces, signs or any other character).
std::optional<ColumnWidths> ParseColumnWidths(std::string_view text);

}  // namespace tavu
