// One row of a shared table as it travels between Tavus: what a player rolled, with
// which tool, and the verdict, plus who sent it and the sender's own row number.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavu {

// Version 1: rows only, the sender's name as it says. Version 2: every message names its
// kind, and the sender is the seat its topic names.
inline constexpr int kTableWireVersion = 1;
inline constexpr int kTableWireVersion2 = 2;
// The largest message a reader accepts, and the largest a sender writes.
inline constexpr std::size_t kMaxTableRowBytes = 4096;
inline constexpr std::size_t kMaxTableNameBytes = 64;
inline constexpr std::size_t kMaxTableDice = 64;

struct TableRow {
  std::string from;                  // the sender's name at the table
  std::uint64_t seq = 0;             // the sender's row number, counting up
  std::string time;                  // ISO-8601 UTC, "2026-12-13T15:40:02Z"
  std::string tool;                  // one of kTableToolKinds
  std::string inputs;                // what decided the result
  std::optional<std::int64_t> roll;  // the number rolled, when it is one number
  std::vector<int> dice;             // the faces drawn for the row, 1 .. 6 each
  std::string result;                // the verdict or result text
  std::string category;              // one of kTableCategories
  bool secret = false;               // a secret roll: the row carries only its time and tool
  bool byHand = false;               // the sender typed the faces of their own dice (optional "hand")

  friend bool operator==(const TableRow&, const TableRow&) = default;
};

// The tools, in toolbar order.
inline constexpr std::array<std::string_view, 8> kTableToolKinds = {
    "roll", "check", "contest", "other", "attack", "defence", "damage", "reaction"};
// The result categories in the order of ResultCategory.
inline constexpr std::array<std::string_view, 5> kTableCategories = {"normal", "success", "critical-success",
                                                                     "failure", "critical-failure"};

bool IsTableToolKind(std::string_view kind);
bool IsTableCategory(std::string_view category);
// "yyyy-mm-ddThh:mm:ss" with an optional fraction of a second, then "Z"; every part
// within its calendar's range (a leap second allowed).
bool IsUtcTimestamp(std::string_view time);
// A name that can sit at a table: 1 .. kMaxTableNameBytes bytes of valid UTF-8, no
// control characters.
bool IsTableName(std::string_view name);
// A table's name, which is part of the broker's topic: a name as above without the
// topic's separator and wildcards ('/', '+', '#'), which would reach other tables.
bool IsTableTopicName(std::string_view name);

// What a secret row may carry: everything but its sender, number, time and tool goes.
TableRow Redacted(TableRow row);

}  // namespace tavu
