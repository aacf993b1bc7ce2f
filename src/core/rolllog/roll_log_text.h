// The roll log as plain text: tab-separated lines to copy, and an aligned listing to
// save and read.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/rolllog/roll_log.h"

namespace tavu {

// One row as the window shows it, fields separated by tabs: time of day, [who,] tool,
// inputs, roll, verdict, calculation; every field on one line. Who rolled is written
// when asked for: when some row copied with it came from a shared table.
std::string CopyLine(const RollRecord& record, bool withWho = false);
// The given rows (indices into the log, in the order given), one line each, each
// line ending in a line break.
std::string CopyText(const RollLog& log, const std::vector<std::size_t>& rows);

// The whole log under a line of column titles, each column padded to its widest
// text; the time column holds the date too; the Who column only when a row has a name.
// Lines end in "\n".
std::string PlainText(const RollLog& log, const std::array<std::string, kRecordFieldCount>& titles);

}  // namespace tavu
