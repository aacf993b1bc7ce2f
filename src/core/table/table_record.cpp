/*
 * Converts between a roll-log record and the row sent to the table. TableRowOf builds a row from
 * the record and a RowStamp. It keeps a roll number only when the roll text is a single integer,
 * and it redacts secret rows. RecordOfTableRow goes the other way for peers' rows: it rebuilds the
 * roll text from the number and faces and maps the category name back to the enum.
 */
#include "core/table/table_record.h"

#include <algorithm>
#include <charconv>

namespace tavu {
namespace {

// An unknown name falls back to Normal instead of failing. The index depends on kTableCategories
// being listed in ResultCategory order.
ResultCategory CategoryNamed(std::string_view name) {
  const auto found = std::find(kTableCategories.begin(), kTableCategories.end(), name);
  if (found == kTableCategories.end()) return ResultCategory::Normal;
  return static_cast<ResultCategory>(found - kTableCategories.begin());
}

}  // namespace

std::optional<std::int64_t> SingleNumber(std::string_view text) {
  // The 12-byte limit caps the length, so "-99999999999" fits. from_chars must consume every byte:
  // "12" gives 12, while "3d6", "12 " and "+5" give nothing.
  if (text.empty() || text.size() > 12) return std::nullopt;
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

TableRow TableRowOf(const RollRecord& record, const RowStamp& stamp) {
  TableRow row;
  row.from = stamp.from;
  row.seq = stamp.seq;
  row.time = stamp.utcTime;
  row.tool = stamp.toolKind;
  row.inputs = record.inputs;
  row.roll = SingleNumber(record.roll);
  row.dice = stamp.dice;
  row.result = record.verdict;
  // A record with verdict "Success" and calculation "12 <= 14" becomes "Success\n12 <= 14".
  if (!record.calculation.empty()) row.result += "\n" + record.calculation;
  row.category = kTableCategories[static_cast<std::size_t>(record.category)];
  row.byHand = record.byHand;
  // Redacted keeps from, seq, time and tool and clears everything else.
  return stamp.secret ? Redacted(std::move(row)) : row;
}

RollRecord RecordOfTableRow(const TableRow& row, const PeerRowTexts& texts) {
  RollRecord record;
  record.when = texts.localTime;
  record.who = row.from;
  record.tool = texts.toolCaption;
  // A secret row returns before any of its other fields are copied.
  if (row.secret) {
    record.verdict = texts.secretText;
    return record;
  }
  record.inputs = row.inputs;
  record.roll = row.roll ? std::to_string(*row.roll) : std::string();
  if (!row.dice.empty()) {
    std::string faces;
    for (const int face : row.dice) faces += (faces.empty() ? "" : " ") + std::to_string(face);
    // Roll 11 with dice {3,4,4} gives "11 [3 4 4]"; no number with dice {5} gives "[5]".
    record.roll += (record.roll.empty() ? "" : " ") + ("[" + faces + "]");
  }
  record.verdict = row.result;
  record.category = CategoryNamed(row.category);
  record.byHand = row.byHand;
  // The sender's inputs name it in the sender's language; said here in the reader's
  // unless they end with those very words.
  const std::string& mark = texts.byHandMark;
  const bool named = record.inputs.size() >= mark.size() &&
                     record.inputs.compare(record.inputs.size() - mark.size(), mark.size(), mark) == 0;
  // With inputs "skill 12" and mark "by hand", the result is "skill 12; by hand"; empty inputs
  // give just "by hand".
  if (row.byHand && !mark.empty() && !named) record.inputs += (record.inputs.empty() ? "" : "; ") + mark;
  return record;
}

}  // namespace tavu
