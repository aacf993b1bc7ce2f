// What a Tavu takes from its table: each message read, its own rows set aside, floods
// and duplicates dropped, format characters in the texts neutralised, and every refusal
// counted by reason. A version-2 seat's row is named by the roster, from its topic: one
// whose name is not its seat's is dropped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/table/flood_gate.h"
#include "core/table/seen_rows.h"
#include "core/table/table_message.h"
#include "core/table/table_row_json.h"
#include "core/table/table_topic.h"

namespace tavu {

// A message taken from the table.
struct TakenMessage {
  MessageKind kind = MessageKind::Row;
  TableRow row;          // a row, named as the roster names its seat
  bool checked = false;  // the row's name is its seat's in the game master's roster
  std::string seat;      // the login of the seat it came from (version 2)
};

class TableInbox {
 public:
  // `ownLogin` is this Tavu's login, for its seat's topic in version 2.
  explicit TableInbox(std::string ownName, std::string ownLogin = {})
      : ownName_(std::move(ownName)), ownLogin_(std::move(ownLogin)) {}

  // The row of a version-1 message from another Tavu, or nothing: a refused message is
  // counted, one of our own (the broker hands our rows back to us) is not.
  std::optional<TableRow> Take(std::string_view message, std::int64_t nowMs);
  // A message on a topic of the table: the topic says who sent it and what it may be.
  // A roster taken replaces the one before.
  std::optional<TakenMessage> TakeFrom(const TableTopic& topic, std::string_view message, std::int64_t nowMs);
  // Counts a message refused before it was read (a retained one, say).
  void Refuse(Rejection why) { dropped_.Add(why); }
  const RejectionCounts& Dropped() const { return dropped_; }
  // The game master's roster, once one has come.
  const std::optional<TableRoster>& Roster() const { return roster_; }

 private:
  std::optional<TakenMessage> TakeSeatMessage(const TableTopic& topic, std::string_view message,
                                              std::int64_t nowMs);
  std::optional<TakenMessage> TakeGameMasterMessage(std::string_view message, std::int64_t nowMs);
  // Neutralised, new and within the gate, or counted and nothing.
  bool Admit(TableRow& row, const std::string& key, std::int64_t nowMs);

  std::string ownName_;
  std::string ownLogin_;
  FloodGate flood_;
  SeenRows seen_;
  RejectionCounts dropped_;
  std::optional<TableRoster> roster_;
};

}  // namespace tavu
