// Fuzzes the reading of the roll log's stored column widths: accepted widths are within
// their bounds (the Who column's may be absent) and read back the same from the text they
// are written as.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/rolllog/column_widths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<tavu::ColumnWidths> widths = tavu::ParseColumnWidths(text);
  if (!widths) return 0;
  for (std::size_t column = 0; column < widths->size(); ++column) {
    const int width = (*widths)[column];
    const bool absentWho =
        column == static_cast<std::size_t>(tavu::RecordField::Who) && width == tavu::kNoStoredWidth;
    if (!absentWho && (width < tavu::kMinColumnWidth || width > tavu::kMaxColumnWidth)) std::abort();
  }
  if (tavu::ParseColumnWidths(tavu::ColumnWidthsText(*widths)) != widths) std::abort();
  return 0;
}
