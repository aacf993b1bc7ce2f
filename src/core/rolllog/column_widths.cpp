/*
 * Turns the window's column widths into a comma-separated decimal text and back. The Who width
 * sits last in the array: it is written only when set, and a text one width short reads back with
 * it unset.
 */
#include "core/rolllog/column_widths.h"

#include <charconv>
#include <tuple>

namespace tavu {

namespace {

constexpr std::size_t kWho = static_cast<std::size_t>(RecordField::Who);
static_assert(kWho + 1 == std::tuple_size_v<ColumnWidths>, "the Who column's width comes last");

}  // namespace

std::string ColumnWidthsText(const ColumnWidths& widths) {
  std::string text;
  for (std::size_t column = 0; column < widths.size(); ++column) {
    // Only the last column can stop the loop, so no earlier width is ever skipped;
    // {70,90,300,60,240,180,0} writes "70,90,300,60,240,180".
    if (column == kWho && widths[column] == kNoStoredWidth) break;
    if (!text.empty()) text += ',';
    text += std::to_string(widths[column]);
  }
  return text;
}

std::optional<ColumnWidths> ParseColumnWidths(std::string_view text) {
  ColumnWidths widths{};
  std::size_t column = 0;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (;;) {
    // Requiring a digit here rejects an empty field (",,"), a trailing comma and the signs that
    // from_chars would accept; a width past the array's count also fails.
    if (column == widths.size() || at == end || *at < '0' || *at > '9') return std::nullopt;
    int width = 0;
    const auto [next, error] = std::from_chars(at, end, width);
    if (error != std::errc() || width < kMinColumnWidth || width > kMaxColumnWidth) return std::nullopt;
    widths[column++] = width;
    if (next == end) break;
    if (*next != ',') return std::nullopt;
    at = next + 1;
  }
  // Six widths take the Who column as unset; any other count short of the full array is refused.
  if (column == kWho)
    widths[kWho] = kNoStoredWidth;  // stored before rows had a Who
  else if (column != widths.size())
    return std::nullopt;
  return widths;
}

}  // namespace tavu
