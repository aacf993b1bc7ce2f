// Between the roll log's rows and the table's: what a Tavu sends for a row of its own
// log, and the log row it shows for a row from another Tavu.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/rolllog/roll_record.h"
#include "core/table/table_row.h"

namespace tavu {

// Who sends and when, for an own row.
struct RowStamp {
  std::string from;
  std::uint64_t seq = 0;
  std::string utcTime;    // ISO-8601 UTC
  std::string toolKind;   // one of kTableToolKinds
  std::vector<int> dice;  // the faces drawn for the row
  bool secret = false;
};

// The row sent for a log row: the roll is a number when the log shows one number, the
// result holds the verdict and, after a line break, the calculation. A secret row is
// sent redacted: it never carries what was rolled.
TableRow TableRowOf(const RollRecord& record, const RowStamp& stamp);

// How a peer's row is shown: its tool's caption, its time in local time, and the text
// that stands in for a secret roll.
struct PeerRowTexts {
  std::string toolCaption;
  std::string localTime;  // "yyyy-MM-dd hh:mm:ss"
  std::string secretText;
  std::string byHandMark = {};  // "by hand", after the inputs of a row of typed faces
};

// The log row for a peer's row, marked with the sender's name. A secret row shows
// only the stand-in text, whatever else it carries.
RollRecord RecordOfTableRow(const TableRow& row, const PeerRowTexts& texts);

// The number in a roll text when it is exactly one integer ("12", "-3").
std::optional<std::int64_t> SingleNumber(std::string_view text);

}  // namespace tavu
