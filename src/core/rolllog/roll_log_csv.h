// The roll log as CSV (UTF-8, RFC 4180): written whole for the user's data folder and
// for "Save as", read back from the data folder with damaged or foreign files told apart.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/rolllog/roll_log.h"

namespace tavu {

inline constexpr int kCsvColumnCount = kRecordFieldCount + 1;  // the fields, then the category
inline constexpr int kCategoryCount = 5;

// The header row and the words standing for the five result categories, in the order of
// ResultCategory.
struct CsvLabels {
  std::array<std::string, kCsvColumnCount> header;
  std::array<std::string, kCategoryCount> categories;
};

// The stored file's own labels: fixed, so that a file reads back in any language.
const CsvLabels& StoredCsvLabels();

// The header and one line per row, each line ending in CR LF; a field holding a comma,
// a quote or a line break is quoted, its quotes doubled. A plain sum's category is empty.
std::string WriteRollCsv(const RollLog& log, const CsvLabels& labels);

struct RollCsvRead {
  bool ok = false;
  std::string problem;  // why the file is not a roll log, for the warning
  std::vector<RollRecord> records;
};

// Reads a file written with the stored labels: lines may end in CR LF or LF, a UTF-8
// byte-order mark is skipped. The whole file is checked, but only its last `keepLast`
// rows are taken. An empty category is a plain sum, coloured as the windows colour its
// total. Anything else (another header, a row of another width, a broken
// quote, an unknown category) is not a roll log: ok is false and no rows come back.
RollCsvRead ReadRollCsv(std::string_view bytes, std::size_t keepLast);

}  // namespace tavu
