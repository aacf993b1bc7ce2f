// The roll log as CSV (UTF-8, RFC 4180): written whole for the user's data folder and
// for "Save as", read back from the data folder with damaged or foreign files told apart.
// Reading is bounded: a file larger than kMaxRollCsvBytes is not read, a field longer
// than kMaxFieldBytes is damage.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/rolllog/roll_log.h"

namespace tavu {

// Saved files keep the columns they had before rows could come from a shared table,
// then the category, then who rolled; a file without the last column still reads.
inline constexpr std::array<RecordField, 6> kCsvFields = {RecordField::Time,    RecordField::Tool,
                                                          RecordField::Inputs,  RecordField::Roll,
                                                          RecordField::Verdict, RecordField::Calculation};
inline constexpr int kCsvCategoryColumn = 6;
inline constexpr int kCsvWhoColumn = 7;
inline constexpr int kCsvColumnCount = 8;
inline constexpr int kCategoryCount = 5;
// Far above what 10,000 rows of real results take (about 2 MB).
inline constexpr std::size_t kMaxRollCsvBytes = std::size_t{64} * 1024 * 1024;

// The header row (kCsvFields, the category, who) and the words standing for the five
// result categories, in the order of ResultCategory.
struct CsvLabels {
  std::array<std::string, kCsvColumnCount> header;
  std::array<std::string, kCategoryCount> categories;
};

// The stored file's own labels: fixed, so that a file reads back in any language.
const CsvLabels& StoredCsvLabels();

// How cells are written: exactly, for the log's own file, or safe to open in a
// spreadsheet, where a cell beginning with = + - @, a tab or a carriage return would be
// taken as a formula and so gets a leading apostrophe.
enum class CsvCells { Exact, SpreadsheetSafe };

// The header and one line per row, each line ending in CR LF; a field holding a comma,
// a quote or a line break is quoted, its quotes doubled. A plain sum's category is empty.
std::string WriteRollCsv(const RollLog& log, const CsvLabels& labels, CsvCells cells = CsvCells::Exact);

enum class CsvReadState {
  Sound,        // every row read
  DamagedTail,  // the rows before the first damaged one read, the rest not
  NotARollLog,  // no roll log header: nothing read
};

struct RollCsvRead {
  CsvReadState state = CsvReadState::NotARollLog;
  std::string problem;         // what is wrong, for the warning
  std::size_t damagedRow = 0;  // the first damaged row, counted from 1 after the header
  std::vector<RollRecord> records;
};

// Reads a file written with the stored labels: lines may end in CR LF or LF, a UTF-8
// byte-order mark is skipped. Only the last `keepLast` sound rows are taken. Another
// header is not a roll log; from the first row that is not sound (another width, a
// broken quote, an unknown category, a field longer than kMaxFieldBytes) on, the file
// is damaged, and the sound rows before it come back. An empty category is a plain
// sum, coloured as the windows colour its total.
RollCsvRead ReadRollCsv(std::string_view bytes, std::size_t keepLast);

}  // namespace tavu
