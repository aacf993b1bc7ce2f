// Fuzzes the reading of the roll log's file: whatever rows are accepted, sound or
// before damage, write back and read again to the same rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/rolllog/roll_log_csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  tavu::RollCsvRead read = tavu::ReadRollCsv(bytes, tavu::RollLog::kCapacity);
  if (read.state == tavu::CsvReadState::NotARollLog) {
    if (!read.records.empty()) std::abort();
    return 0;
  }
  tavu::RollLog log;
  log.Assign(read.records);
  const std::string written = tavu::WriteRollCsv(log, tavu::StoredCsvLabels());
  const tavu::RollCsvRead again = tavu::ReadRollCsv(written, tavu::RollLog::kCapacity);
  if (again.state != tavu::CsvReadState::Sound || again.records != read.records) std::abort();
  // The copy for spreadsheets is written from the same rows without fault.
  return tavu::WriteRollCsv(log, tavu::StoredCsvLabels(), tavu::CsvCells::SpreadsheetSafe).empty() ? 1 : 0;
}
