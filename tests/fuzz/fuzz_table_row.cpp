// Fuzzes the readers of table messages, as a message from a peer, and through the
// inbox's gates on every kind of topic; a row or roster read is written again and must
// read back the same. The hosted table's seat book is read by the same hands.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/table/seat_book.h"
#include "core/table/table_inbox.h"
#include "core/table/table_message.h"
#include "core/table/table_record.h"
#include "core/table/table_row_json.h"
#include "core/table/table_topic.h"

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
  const tavu::TableMessageRead taken = tavu::ReadTableMessage(message);
  if (taken.row) {
    const tavu::TableMessageRead again =
        tavu::ReadTableMessage(tavu::WriteTableRow(*taken.row, tavu::kTableWireVersion2));
    if (!again.row || *again.row != *taken.row) std::abort();
  }
  if (taken.roster) {
    const tavu::TableMessageRead again = tavu::ReadTableMessage(tavu::WriteRosterMessage(*taken.roster));
    if (!again.roster || *again.roster != *taken.roster) std::abort();
  }
  if (const auto book = tavu::ReadSeatBook(message)) {
    if (tavu::ReadSeatBook(tavu::WriteSeatBook(*book)) != book) std::abort();
  }
  tavu::TableInbox inbox("GM", "gm");
  for (const char* topic :
       {"tavu/t/rolls", "tavu/t/gm", "tavu/t/seat/seat1/Ilse", "tavu/t/seat/gm/GM", "tavu/t/x"}) {
    for (std::int64_t now = 0; now < 3; ++now)
      inbox.TakeFrom(tavu::ParseTableTopic("t", topic), message, now);
  }
  return 0;
}
