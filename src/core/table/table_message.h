// The messages of version 2 of the table's format besides rows: the roster, which only
// the game master's seat may publish and which names every seat, and a seat's greeting,
// which asks the game master's Tavu for the roster. Read as hostile, like rows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/table_row_json.h"

namespace tavu {

inline constexpr std::size_t kMaxRosterSeats = 64;

struct RosterSeat {
  std::string seat;  // the seat's login, its topic's last part
  std::string name;  // the name the game master gave it

  friend bool operator==(const RosterSeat&, const RosterSeat&) = default;
};

struct TableRoster {
  std::vector<RosterSeat> seats;  // the game master's own seat among them

  // The name of a seat, or nothing for a seat the roster lacks.
  const std::string* NameOf(std::string_view seat) const;
  friend bool operator==(const TableRoster&, const TableRoster&) = default;
};

enum class MessageKind { Row, Hello, Roster };

struct TableMessageRead {
  MessageKind kind = MessageKind::Row;
  std::optional<TableRow> row;        // for a row
  std::optional<TableRoster> roster;  // for a roster
  bool taken = false;
  Rejection rejection = Rejection::NotJson;  // why not, when not taken
};

// A message of version 2 (a version-1 message is refused for its version: it travels on
// the version-1 topic, read by ReadTableRow).
TableMessageRead ReadTableMessage(std::string_view message);
std::string WriteHelloMessage();
// Seats beyond kMaxRosterSeats are left out.
std::string WriteRosterMessage(const TableRoster& roster);

}  // namespace tavu
