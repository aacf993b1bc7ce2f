// What a Tavu takes from its table: each message read, its own rows set aside, floods
// and duplicates dropped, format characters in the texts neutralised, and every refusal
// counted by reason.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/table/flood_gate.h"
#include "core/table/seen_rows.h"
#include "core/table/table_row_json.h"

namespace tavu {

class TableInbox {
 public:
  explicit TableInbox(std::string ownName) : ownName_(std::move(ownName)) {}

  // The row of a message from another Tavu, or nothing: a refused message is counted,
  // one of our own (the broker hands our rows back to us) is not.
  std::optional<TableRow> Take(std::string_view message, std::int64_t nowMs);
  // Counts a message refused before it was read (a retained one, say).
  void Refuse(Rejection why) { dropped_.Add(why); }
  const RejectionCounts& Dropped() const { return dropped_; }

 private:
  std::string ownName_;
  FloodGate flood_;
  SeenRows seen_;
  RejectionCounts dropped_;
};

}  // namespace tavu
