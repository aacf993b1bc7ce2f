#include "core/table/table_row_json.h"

#include <algorithm>
#include <limits>
#include <set>

#include "core/table/table_json.h"

namespace tavu {
namespace {

// The fields in the documented order; every one must be present.
constexpr std::array<std::string_view, 11> kFields = {"v",    "from", "seq",    "time",     "tool",  "inputs",
                                                      "roll", "dice", "result", "category", "secret"};
// The numbers each tool's rules can put in the roll, in kTableToolKinds order: 3d6 for
// checks, attacks, defences, reactions and the critical tables; one to three dice for the
// roll tool; a dice line's total, held within 32 bits, for other dice and damage. A
// contest's two rolls never travel as one number (low above high: none allowed).
struct RollRange {
  std::int64_t low;
  std::int64_t high;
};
constexpr std::int64_t kLineLow = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kLineHigh = std::numeric_limits<std::int32_t>::max();
constexpr std::array<RollRange, kTableToolKinds.size()> kRollRanges = {
    {{1, 18}, {3, 18}, {1, 0}, {kLineLow, kLineHigh}, {3, 18}, {3, 18}, {kLineLow, kLineHigh}, {3, 18}}};

bool RollInRange(const TableRow& row) {
  if (!row.roll) return true;
  const auto tool = static_cast<std::size_t>(
      std::find(kTableToolKinds.begin(), kTableToolKinds.end(), row.tool) - kTableToolKinds.begin());
  return tool < kRollRanges.size() && *row.roll >= kRollRanges[tool].low &&
         *row.roll <= kRollRanges[tool].high;
}

// Fields a row may carry or leave out; written only when they say something, so that
// other rows stay as every reader of the format knows them.
constexpr const char* kHandField = "hand";

bool KnownField(std::string_view key) {
  return std::find(kFields.begin(), kFields.end(), key) != kFields.end() || key == kHandField;
}

// Texts of peers may hold line breaks and tabs, which plain text shows as spaces, but
// no other control character.
bool PlainText(const std::string& text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7F;
  });
}

// The length of the longest prefix of at most `limit` bytes that ends at a character's edge.
std::size_t CharacterEdge(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text.size();
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

Json ObjectOf(const TableRow& row, int version) {
  Json object = Json::object();
  object["v"] = version;
  if (version >= kTableWireVersion2) object["kind"] = "row";
  object["from"] = row.from;
  object["seq"] = row.seq;
  object["time"] = row.time;
  object["tool"] = row.tool;
  object["inputs"] = row.inputs;
  object["roll"] = row.roll ? Json(*row.roll) : Json(nullptr);
  object["dice"] = row.dice;
  object["result"] = row.result;
  object["category"] = row.category;
  object["secret"] = row.secret;
  return object;
}

// Writes the fields in kFields order (nlohmann's object sorts its keys).
std::string Dump(const TableRow& row, int version) {
  const Json object = ObjectOf(row, version);
  std::string out = "{";
  for (const std::string_view field : kFields) {
    if (out.size() > 1) out += ',';
    out += Json(std::string(field)).dump();
    out += ':';
    out += object.at(std::string(field)).dump(-1, ' ', false, Json::error_handler_t::replace);
    if (field == "v" && object.contains("kind")) out += R"(,"kind":)" + object.at("kind").dump();
  }
  if (row.byHand) out += ",\"hand\":true";
  out += '}';
  return out;
}

}  // namespace

// The object of a message, or why it is not one: duplicated keys are refused, since
// a reader taking the first and one taking the last would see two different rows.
std::optional<Rejection> ParseTableObject(std::string_view message, Json& object) {
  bool repeated = false;
  std::set<std::string> keys;
  const Json::parser_callback_t watch = [&](int depth, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::key && depth == 1 && !keys.insert(parsed.get<std::string>()).second)
      repeated = true;
    return true;
  };
  object = Json::parse(message.begin(), message.end(), watch, false);
  if (object.is_discarded() || !object.is_object()) return Rejection::NotJson;
  if (repeated) return Rejection::UnknownField;
  return std::nullopt;
}

std::optional<Rejection> CheckVersion(const Json& object, int version) {
  if (!object.contains("v")) return Rejection::MissingField;
  const Json& v = object["v"];
  if (!v.is_number_integer() || v.get<std::int64_t>() != version) return Rejection::BadVersion;
  return std::nullopt;
}

namespace {

// Version 2 adds the message's kind after its version; the rest is version 1's row.
std::optional<Rejection> CheckShape(const Json& object, int version) {
  for (const auto& item : object.items())
    if (!KnownField(item.key()) && !(version >= kTableWireVersion2 && item.key() == "kind"))
      return Rejection::UnknownField;
  if (const auto why = CheckVersion(object, version)) return why;
  for (const std::string_view field : kFields)
    if (!object.contains(std::string(field))) return Rejection::MissingField;
  for (const char* text : {"from", "time", "tool", "inputs", "result", "category"})
    if (!object[text].is_string()) return Rejection::WrongType;
  if (!object["seq"].is_number_unsigned())
    return object["seq"].is_number_integer() ? Rejection::BadValue : Rejection::WrongType;
  if (!object["roll"].is_null() && !object["roll"].is_number_integer()) return Rejection::WrongType;
  if (!object["dice"].is_array()) return Rejection::WrongType;
  for (const Json& face : object["dice"])
    if (!face.is_number_integer()) return Rejection::WrongType;
  if (!object["secret"].is_boolean()) return Rejection::WrongType;
  if (object.contains(kHandField) && !object[kHandField].is_boolean()) return Rejection::WrongType;
  return std::nullopt;
}

TableRow RowOf(const Json& object) {
  TableRow row;
  row.from = object["from"].get<std::string>();
  row.seq = object["seq"].get<std::uint64_t>();
  row.time = object["time"].get<std::string>();
  row.tool = object["tool"].get<std::string>();
  row.inputs = object["inputs"].get<std::string>();
  if (!object["roll"].is_null()) row.roll = object["roll"].get<std::int64_t>();
  for (const Json& face : object["dice"]) {
    const std::int64_t value = face.get<std::int64_t>();
    row.dice.push_back(value >= 1 && value <= 6 ? static_cast<int>(value) : 0);
  }
  row.result = object["result"].get<std::string>();
  row.category = object["category"].get<std::string>();
  row.secret = object["secret"].get<bool>();
  row.byHand = object.contains(kHandField) && object[kHandField].get<bool>();
  return row;
}

std::optional<Rejection> CheckValues(const Json& object, const TableRow& row) {
  if (!IsTableToolKind(row.tool) || !IsTableCategory(row.category)) return Rejection::UnknownKind;
  if (!IsTableName(row.from) || !IsUtcTimestamp(row.time)) return Rejection::BadValue;
  if (!PlainText(row.inputs) || !PlainText(row.result)) return Rejection::BadValue;
  if (object["roll"].is_number_unsigned() && object["roll"].get<std::uint64_t>() > kLineHigh)
    return Rejection::BadValue;
  if (!RollInRange(row)) return Rejection::BadValue;
  if (row.dice.size() > kMaxTableDice) return Rejection::BadValue;
  if (std::find(row.dice.begin(), row.dice.end(), 0) != row.dice.end()) return Rejection::BadValue;
  return std::nullopt;
}

}  // namespace

std::size_t RejectionCounts::Total() const {
  std::size_t total = 0;
  for (const std::size_t count : counts) total += count;
  return total;
}

std::string WriteTableRow(const TableRow& row, int version) {
  std::string out = Dump(row, version);
  if (out.size() <= kMaxTableRowBytes) return out;
  // Too long: cut the two free texts, the longer first, until the row fits. Escapes can
  // make the written text longer than the text, so measure again after each cut.
  TableRow cut = row;
  if (cut.dice.size() > kMaxTableDice) cut.dice.resize(kMaxTableDice);
  while ((out = Dump(cut, version)).size() > kMaxTableRowBytes) {
    std::string& longer = cut.inputs.size() >= cut.result.size() ? cut.inputs : cut.result;
    if (longer.empty()) break;
    const std::size_t excess = out.size() - kMaxTableRowBytes;
    longer.resize(CharacterEdge(longer, longer.size() > excess ? longer.size() - excess : 0));
  }
  return out;
}

TableRowRead ReadTableRow(std::string_view message) {
  TableRowRead read;
  if (message.size() > kMaxTableRowBytes) {
    read.rejection = Rejection::TooLarge;
    return read;
  }
  Json object;
  if (const auto why = ParseTableObject(message, object)) {
    read.rejection = *why;
    return read;
  }
  return RowOfObject(object, kTableWireVersion);
}

TableRowRead RowOfObject(const Json& object, int version) {
  TableRowRead read;
  std::optional<Rejection> why = CheckShape(object, version);
  if (why) {
    read.rejection = *why;
    return read;
  }
  TableRow row = RowOf(object);
  why = CheckValues(object, row);
  if (why) {
    read.rejection = *why;
    return read;
  }
  read.row = std::move(row);
  return read;
}

}  // namespace tavu
