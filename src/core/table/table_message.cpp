/*
 * Reads and writes the version-2 table messages, which are a row, a greeting or a roster of seats.
 * ReadTableMessage first refuses oversized text. It then parses with duplicate keys refused and
 * checks the version before branching on "kind". A row goes to the shared row reader at version 2,
 * a hello may carry only "v" and "kind", and a roster goes to ReadRoster, which checks every seat.
 * Each refusal comes back through Refused as a read with taken left false and a reason set. The
 * writers build the same shapes that the reader accepts.
 */
#include "core/table/table_message.h"

#include <algorithm>
#include <set>

#include "core/table/table_json.h"

namespace tavu {
namespace {

// Only the rejection is set, so kind stays Row, taken stays false and neither optional is filled.
TableMessageRead Refused(Rejection why) {
  TableMessageRead read;
  read.rejection = why;
  return read;
}

// Exactly these keys, no more.
bool OnlyFields(const Json& object, std::initializer_list<std::string_view> fields) {
  // Only extra keys are caught here; a missing key passes, so callers test presence separately.
  // For example, {"v","kind"} passes the roster list, but an added "x" fails.
  return std::all_of(object.items().begin(), object.items().end(), [&fields](const auto& item) {
    return std::find(fields.begin(), fields.end(), item.key()) != fields.end();
  });
}

TableMessageRead ReadRoster(const Json& object) {
  if (!OnlyFields(object, {"v", "kind", "seats"})) return Refused(Rejection::UnknownField);
  if (!object.contains("seats")) return Refused(Rejection::MissingField);
  const Json& seats = object["seats"];
  if (!seats.is_array()) return Refused(Rejection::WrongType);
  // The size is checked before any seat is read, so at most kMaxRosterSeats entries are built. An
  // empty array is accepted as an empty roster.
  if (seats.size() > kMaxRosterSeats) return Refused(Rejection::BadValue);
  TableRoster roster;
  std::set<std::string> logins;
  std::set<std::string> names;
  for (const Json& seat : seats) {
    if (!seat.is_object()) return Refused(Rejection::WrongType);
    if (!OnlyFields(seat, {"seat", "name"})) return Refused(Rejection::UnknownField);
    if (!seat.contains("seat") || !seat.contains("name")) return Refused(Rejection::MissingField);
    if (!seat["seat"].is_string() || !seat["name"].is_string()) return Refused(Rejection::WrongType);
    // Each login must be a topic name and each name a table name, and the sets refuse a repeated
    // login as well as a repeated name. A single bad seat refuses the whole roster, so no partial
    // roster is ever returned.
    RosterSeat entry{seat["seat"].get<std::string>(), seat["name"].get<std::string>()};
    // One name for one seat: two seats under one name could pass for each other.
    if (!IsTableTopicName(entry.seat) || !IsTableName(entry.name) || !logins.insert(entry.seat).second ||
        !names.insert(entry.name).second)
      return Refused(Rejection::BadValue);
    roster.seats.push_back(std::move(entry));
  }
  TableMessageRead read;
  read.kind = MessageKind::Roster;
  read.roster = std::move(roster);
  read.taken = true;
  return read;
}

}  // namespace

// This is a linear search that returns the first match. The pointer points into seats and stays
// valid only while the roster's vector is unchanged.
const std::string* TableRoster::NameOf(std::string_view seat) const {
  const auto found = std::find_if(seats.begin(), seats.end(),
                                  [seat](const RosterSeat& entry) { return entry.seat == seat; });
  return found == seats.end() ? nullptr : &found->name;
}

// Order matters here: the size is checked before parsing, and the version before the kind, so a
// version-1 message is refused as BadVersion whatever its kind.
TableMessageRead ReadTableMessage(std::string_view message) {
  if (message.size() > kMaxTableRowBytes) return Refused(Rejection::TooLarge);
  Json object;
  if (const auto why = ParseTableObject(message, object)) return Refused(*why);
  if (const auto why = CheckVersion(object, kTableWireVersion2)) return Refused(*why);
  if (!object.contains("kind")) return Refused(Rejection::MissingField);
  if (!object["kind"].is_string()) return Refused(Rejection::WrongType);
  const std::string kind = object["kind"].get<std::string>();
  if (kind == "row") {
    TableRowRead row = RowOfObject(object, kTableWireVersion2);
    TableMessageRead read;
    // taken mirrors whether the row reader produced a row. The rejection is copied in both cases
    // but means something only when taken is false, and kind keeps its default Row.
    read.taken = row.row.has_value();
    read.row = std::move(row.row);
    read.rejection = row.rejection;
    return read;
  }
  if (kind == "hello") {
    if (!OnlyFields(object, {"v", "kind"})) return Refused(Rejection::UnknownField);
    TableMessageRead read;
    read.kind = MessageKind::Hello;
    read.taken = true;
    return read;
  }
  if (kind == "roster") return ReadRoster(object);
  return Refused(Rejection::UnknownKind);
}

// This fixed text is exactly the shape the hello branch accepts, with only "v" and "kind".
std::string WriteHelloMessage() { return R"({"v":2,"kind":"hello"})"; }

std::string WriteRosterMessage(const TableRoster& roster) {
  Json seats = Json::array();
  // Stopping at kMaxRosterSeats keeps the written roster within the size that ReadRoster accepts.
  for (std::size_t i = 0; i < roster.seats.size() && i < kMaxRosterSeats; ++i)
    seats.push_back(Json{{"seat", roster.seats[i].seat}, {"name", roster.seats[i].name}});
  // The replace handler writes invalid UTF-8 bytes as U+FFFD instead of throwing.
  return R"({"v":2,"kind":"roster","seats":)" + seats.dump(-1, ' ', false, Json::error_handler_t::replace) +
         "}";
}

}  // namespace tavu
