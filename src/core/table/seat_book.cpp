/*
 * Checks, writes and reads back a hosted table's seat book as JSON, and derives from it the roster
 * and the Mosquitto access list. ReadSeatBook accepts only an object with exactly "gm", "seats"
 * and "secret". SeatOf checks each seat with the same login and password rules, and no two seats
 * may share a login or a name. MayAdd tries the new seat on a copy of the book and measures the
 * roster message that copy would publish. BrokerAccessList lets every login read the table but
 * write only its own seat topic.
 */
#include "core/table/seat_book.h"

#include <algorithm>
#include <set>

#include "core/table/table_json.h"
#include "core/table/table_topic.h"

namespace tavu {
namespace {

constexpr std::size_t kMaxPasswordBytes = 64;
constexpr std::string_view kLoginStem = "seat";

// Passwords are ASCII letters and digits, 1 to 64 bytes: "abc123" passes, while "abc-1" and the
// empty string fail.
bool PasswordText(const std::string& password) {
  return !password.empty() && password.size() <= kMaxPasswordBytes &&
         std::all_of(password.begin(), password.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

// "seat" and a number of up to six digits.
bool LoginText(const std::string& login) {
  // Logins are 5 to 10 bytes long: "seat1" and "seat999999" pass, "seat" and "seat1234567" fail.
  // Leading zeros are allowed, as in "seat007".
  return login.size() > kLoginStem.size() && login.size() <= kLoginStem.size() + 6 &&
         login.compare(0, kLoginStem.size(), kLoginStem) == 0 &&
         std::all_of(login.begin() + static_cast<std::ptrdiff_t>(kLoginStem.size()), login.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<BookSeat> SeatOf(const Json& entry) {
  // Exactly three members are allowed, so a seat with an extra field makes the whole book
  // unreadable.
  if (!entry.is_object() || entry.size() != 3) return std::nullopt;
  for (const char* field : {"name", "login", "password"})
    if (!entry.contains(field) || !entry[field].is_string()) return std::nullopt;
  BookSeat seat{entry["name"].get<std::string>(), entry["login"].get<std::string>(),
                entry["password"].get<std::string>()};
  if (!IsTableName(seat.name) || !LoginText(seat.login) || !PasswordText(seat.password)) return std::nullopt;
  return seat;
}

}  // namespace

std::string SeatBook::NextLogin() const {
  int highest = 0;
  for (const BookSeat& seat : seats)
    highest = std::max(highest, std::stoi(seat.login.substr(kLoginStem.size())));
  return std::string(kLoginStem) + std::to_string(highest + 1);
}

TableRoster SeatBook::RosterOf(const std::string& gameMasterName) const {
  TableRoster roster;
  // The game master always takes the first roster seat, under the fixed login "gm".
  roster.seats.push_back({std::string(kGameMasterLogin), gameMasterName});
  for (const BookSeat& seat : seats) roster.seats.push_back({seat.login, seat.name});
  return roster;
}

bool SeatBook::MayAdd(const std::string& name, const std::string& gameMasterName) const {
  // The +1 makes room for the game master's seat: after the addition the roster holds at most
  // kMaxRosterSeats entries.
  if (!IsTableName(name) || name == gameMasterName || seats.size() + 1 >= kMaxRosterSeats) return false;
  if (std::any_of(seats.begin(), seats.end(), [&name](const BookSeat& seat) { return seat.name == name; }))
    return false;
  // The check works on a copy so that this book stays unchanged; the empty password never reaches
  // the roster.
  SeatBook larger = *this;
  larger.seats.push_back({name, NextLogin(), {}});
  // The size is measured on the message as actually written, so the name's length and its JSON
  // escaping both count.
  return WriteRosterMessage(larger.RosterOf(gameMasterName)).size() <= kMaxTableRowBytes;
}

std::string WriteSeatBook(const SeatBook& book) {
  Json seats = Json::array();
  for (const BookSeat& seat : book.seats)
    seats.push_back(Json{{"name", seat.name}, {"login", seat.login}, {"password", seat.password}});
  const Json object{{"gm", book.gameMasterPassword}, {"seats", seats}, {"secret", book.secret}};
  // Invalid UTF-8 is replaced rather than thrown on, non-ASCII text is written as is, and the file
  // ends with a newline.
  return object.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<SeatBook> ReadSeatBook(std::string_view text) {
  if (text.size() > kMaxSeatBookBytes) return std::nullopt;
  Json object;
  // ParseTableObject returns a rejection on failure, so any value there means the book is refused.
  if (ParseTableObject(text, object) || object.size() != 3 || !object.contains("gm") ||
      !object["gm"].is_string() || !object.contains("seats") || !object["seats"].is_array() ||
      !object.contains("secret") || !object["secret"].is_boolean())
    return std::nullopt;
  SeatBook book;
  book.gameMasterPassword = object["gm"].get<std::string>();
  book.secret = object["secret"].get<bool>();
  // This is the same bound MayAdd keeps: the file's seats plus the game master's must fit in a
  // roster.
  if (!PasswordText(book.gameMasterPassword) || object["seats"].size() >= kMaxRosterSeats)
    return std::nullopt;
  std::set<std::string> logins;
  std::set<std::string> names;
  for (const Json& entry : object["seats"]) {
    std::optional<BookSeat> seat = SeatOf(entry);
    // A false second from insert means a repeated login or name, and that refuses the whole book.
    if (!seat || !logins.insert(seat->login).second || !names.insert(seat->name).second) return std::nullopt;
    book.seats.push_back(std::move(*seat));
  }
  return book;
}

std::string BrokerAccessList(std::string_view table, const SeatBook& book) {
  // Mosquitto takes the rest of a topic line as the topic, spaces and all; a table's
  // name holds no line break, wildcard or separator (IsTableTopicName).
  const std::string reads = "topic read " + TableTopicFilter(table) + "\n";
  // The game master's login may write both the game master's topic and its own seat topics.
  std::string list = "user " + std::string(kGameMasterLogin) + "\n" + reads + "topic write " +
                     GameMasterTopic(table) + "\n" + "topic write " +
                     SeatTopicFilter(table, kGameMasterLogin) + "\n";
  for (const BookSeat& seat : book.seats)
    list +=
        "\nuser " + seat.login + "\n" + reads + "topic write " + SeatTopicFilter(table, seat.login) + "\n";
  return list;
}

}  // namespace tavu
