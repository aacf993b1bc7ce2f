// The seats of a table this Tavu hosts: the game master's login and each player's, with
// the name the game master gave them, kept in an owner-only file so that a restarted
// host takes every seat back. Also the hosted broker's access list made from them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/table_message.h"

namespace tavu {

inline constexpr std::size_t kMaxSeatBookBytes = std::size_t{64} * 1024;
inline constexpr std::string_view kGameMasterLogin = "gm";

struct BookSeat {
  std::string name;      // as the game master typed it
  std::string login;     // "seat1", "seat2", …: the broker's user and the seat's topic
  std::string password;  // letters and digits only

  friend bool operator==(const BookSeat&, const BookSeat&) = default;
};

struct SeatBook {
  std::string gameMasterPassword;
  std::vector<BookSeat> seats;  // the players', in the order they were added
  bool secret = false;          // the game master's Secret rolls switch

  // A login no seat has had in this book ("seat" and the next number).
  std::string NextLogin() const;
  // The roster the game master publishes: their own seat first, under `gameMasterName`.
  TableRoster RosterOf(const std::string& gameMasterName) const;
  // Whether a seat of this name may be added: a table name, none like it yet, not the
  // game master's, and the roster still fits in a message.
  bool MayAdd(const std::string& name, const std::string& gameMasterName) const;

  friend bool operator==(const SeatBook&, const SeatBook&) = default;
};

std::string WriteSeatBook(const SeatBook& book);
// Nothing when the text is not a sound book (too large, not JSON, a field missing or out
// of bounds, two seats with one login or name).
std::optional<SeatBook> ReadSeatBook(std::string_view text);

// Mosquitto's access list for a hosted table: each seat writes only its own topic, the
// game master's login also the game master's, every login reads its table and nothing
// else (neither $SYS nor another table).
std::string BrokerAccessList(std::string_view table, const SeatBook& book);

}  // namespace tavu
