#include "core/table/table_inbox.h"

#include "core/text/outside_text.h"

namespace tavu {

std::optional<TableRow> TableInbox::Take(std::string_view message, std::int64_t nowMs) {
  TableRowRead read = ReadTableRow(message);
  if (!read.row) {
    dropped_.Add(read.rejection);
    return std::nullopt;
  }
  TableRow& row = *read.row;
  if (row.from == ownName_) return std::nullopt;
  row.from = NeutraliseFormatCharacters(row.from);
  row.inputs = NeutraliseFormatCharacters(row.inputs);
  row.result = NeutraliseFormatCharacters(row.result);
  // A copy seen before is dropped before the gate, so that the rows sent again after a
  // reconnection do not use up what the gate lets through.
  if (seen_.Seen(row.from, row.seq, nowMs)) {
    dropped_.Add(Rejection::Duplicate);
    return std::nullopt;
  }
  if (!flood_.Pass(row.from, nowMs)) {
    dropped_.Add(Rejection::Flood);
    return std::nullopt;
  }
  seen_.Take(row.from, row.seq, nowMs);
  return std::move(read.row);
}

}  // namespace tavu
