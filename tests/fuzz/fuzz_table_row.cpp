// Fuzzes the reader of table rows, as a message from a peer, and through the inbox's
// gates; a row read is written again and must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/table/table_inbox.h"
#include "core/table/table_record.h"
#include "core/table/table_row_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view message(reinterpret_cast<const char*>(data), size);
  const tavu::TableRowRead read = tavu::ReadTableRow(message);
  if (read.row) {
    const tavu::TableRowRead again = tavu::ReadTableRow(tavu::WriteTableRow(*read.row));
    if (!again.row || *again.row != *read.row) std::abort();
    const tavu::RollRecord record =
        tavu::RecordOfTableRow(*read.row, {"Check", "2026-12-13 16:40:02", "secret"});
    if (read.row->secret && !record.inputs.empty()) std::abort();
  }
  tavu::TableInbox inbox("GM");
  for (std::int64_t now = 0; now < 3; ++now) inbox.Take(message, now);
  return 0;
}
