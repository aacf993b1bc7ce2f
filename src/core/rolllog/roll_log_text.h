// The roll log as plain text: tab-separated lines to copy, and an aligned listing to
// save and read.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/rolllog/roll_log.h"

namespace tavu {

// One row as the window shows it, fields separated by tabs: time of day, tool,
// inputs, roll, verdict, calculation; every field on one line.
std::string CopyLine(const RollRecord& record);
// The given rows (indices into the log, in the order given), one line each, each
// line ending in a line break.
std::string CopyText(const RollLog& log, const std::vector<std::size_t>& rows);

// The whole log under a line of column titles, each column padded to its widest
// text; the time column holds the date too. Lines end in "\n".
std::string PlainText(const RollLog& log, const std::array<std::string, kRecordFieldCount>& titles);

}  // namespace tavu
