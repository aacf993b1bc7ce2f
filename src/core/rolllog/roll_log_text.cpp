/*
 * Renders the roll log as text in two ways. CopyLine and CopyText join fields with tabs for
 * copying, and PlainText pads each column to its widest cell for a listing. Both flatten each
 * field with OneLine and write the Who column only when some row in play has a name.
 */
#include "core/rolllog/roll_log_text.h"

#include <algorithm>

namespace tavu {
namespace {

// Width as a reader counts it: one per character, not per byte.
std::size_t CharacterCount(const std::string& text) {
  // Counts each byte that is not a UTF-8 continuation byte, so "é", two bytes, counts as 1.
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

using Cells = std::array<std::string, kRecordFieldCount>;

Cells PlainCells(const RollRecord& record) {
  Cells cells;
  for (int i = 0; i < kRecordFieldCount; ++i) cells[i] = OneLine(FieldText(record, kRecordFields[i]));
  return cells;
}

// Whether a field is written: the Who column only once some row came from a shared table,
// so that a log of one's own rolls reads as it always did.
bool Written(RecordField field, bool withWho) { return field != RecordField::Who || withWho; }

template <typename Rows>
bool AnyWho(const Rows& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const RollRecord& row) { return !row.who.empty(); });
}

void AppendPadded(std::string& out, const Cells& cells,
                  const std::array<std::size_t, kRecordFieldCount>& widths, bool withWho) {
  std::string line;
  for (int i = 0; i < kRecordFieldCount; ++i) {
    if (!Written(kRecordFields[i], withWho)) continue;
    line += cells[i];
    // Each column but the last is padded to its width plus a two-space gap; a cell "abc" in a
    // column 5 wide gets 4 spaces.
    if (i + 1 < kRecordFieldCount) line.append(widths[i] - CharacterCount(cells[i]) + 2, ' ');
  }
  // Trailing padding goes; on a line of spaces only, npos plus 1 wraps to 0 and the line empties.
  line.erase(line.find_last_not_of(' ') + 1);
  out += line;
  out += '\n';
}

}  // namespace

std::string CopyLine(const RollRecord& record, bool withWho) {
  // Copied rows show only the clock time, the part after the last space, while PlainText keeps the
  // whole stamp.
  std::string line = OneLine(ClockTime(record.when));
  for (const RecordField field : kRecordFields) {
    if (field == RecordField::Time || !Written(field, withWho)) continue;
    line += '\t';
    line += OneLine(FieldText(record, field));
  }
  return line;
}

std::string CopyText(const RollLog& log, const std::vector<std::size_t>& rows) {
  bool withWho = false;
  // withWho is settled over all the given rows first, so that every copied line has the same
  // columns.
  for (const std::size_t row : rows) withWho = withWho || (row < log.Size() && !log.At(row).who.empty());
  std::string text;
  for (const std::size_t row : rows) {
    // Indices past the log's end are skipped, here as above.
    if (row >= log.Size()) continue;
    text += CopyLine(log.At(row), withWho);
    text += '\n';
  }
  return text;
}

std::string PlainText(const RollLog& log, const std::array<std::string, kRecordFieldCount>& titles) {
  std::vector<Cells> rows;
  rows.reserve(log.Size() + 1);
  // The titles go in as the first row, so the column widths cover them too.
  rows.push_back(titles);
  for (auto& title : rows.front()) title = OneLine(title);
  for (const RollRecord& record : log) rows.push_back(PlainCells(record));
  std::array<std::size_t, kRecordFieldCount> widths{};
  for (const Cells& cells : rows)
    for (int i = 0; i < kRecordFieldCount; ++i) widths[i] = std::max(widths[i], CharacterCount(cells[i]));
  std::string text;
  // The whole log decides, so every line has the same columns.
  const bool withWho = AnyWho(log);
  for (const Cells& cells : rows) AppendPadded(text, cells, widths, withWho);
  return text;
}

}  // namespace tavu
