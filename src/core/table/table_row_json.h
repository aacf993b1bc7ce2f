// A table row as one JSON object on the wire, written and read. What is read comes from
// anyone at the table and is treated as hostile: the reader says why it refuses a message.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/table/table_row.h"

namespace tavu {

// Why a message is not taken. The first group is the reader's; the rest are decided by
// the table's gates (flood, duplicates) after a row has been read.
enum class Rejection {
  TooLarge,      // more than kMaxTableRowBytes
  NotJson,       // not one JSON object (or broken UTF-8)
  BadVersion,    // "v" is not kTableWireVersion
  UnknownField,  // a field the format does not have, or one given twice
  MissingField,  // a field the format needs is absent
  WrongType,     // a field of the wrong JSON type
  UnknownKind,   // a tool or category the format does not list
  BadValue,      // a name, time, number or face out of bounds (a roll beyond its tool's
                 // rules), or control characters
  Flood,         // more than the flood gate lets through from one name
  Duplicate,     // a (from, seq) already taken
  Retained,      // kept by the broker from before: an old message handed to every newcomer
  WrongSender,   // a seat's row under a name the roster does not give that seat, or a
                 // message on a topic its kind may not travel on
};
inline constexpr int kRejectionCount = 12;

// Counts of refused messages, by reason.
struct RejectionCounts {
  std::array<std::size_t, kRejectionCount> counts{};

  void Add(Rejection why) { ++counts[static_cast<std::size_t>(why)]; }
  std::size_t Of(Rejection why) const { return counts[static_cast<std::size_t>(why)]; }
  std::size_t Total() const;
};

struct TableRowRead {
  std::optional<TableRow> row;               // set when the message is a sound row
  Rejection rejection = Rejection::NotJson;  // why not, otherwise
};

// The row's JSON object, its fields in the documented order, never longer than
// kMaxTableRowBytes: the longest texts are cut short (at a character's edge) to fit.
// Version 2 names its kind ("row") after the version.
std::string WriteTableRow(const TableRow& row, int version = kTableWireVersion);
// A version-1 row.
TableRowRead ReadTableRow(std::string_view message);

}  // namespace tavu
