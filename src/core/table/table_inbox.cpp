#include "core/table/table_inbox.h"

namespace tavu {

std::optional<TableRow> TableInbox::Take(std::string_view message, std::int64_t nowMs) {
  TableRowRead read = ReadTableRow(message);
  if (!read.row) {
    dropped_.Add(read.rejection);
    return std::nullopt;
  }
  if (read.row->from == ownName_) return std::nullopt;
  if (!flood_.Pass(read.row->from, nowMs)) {
    dropped_.Add(Rejection::Flood);
    return std::nullopt;
  }
  if (!seen_.FirstTime(read.row->from, read.row->seq)) {
    dropped_.Add(Rejection::Duplicate);
    return std::nullopt;
  }
  return std::move(read.row);
}

}  // namespace tavu
