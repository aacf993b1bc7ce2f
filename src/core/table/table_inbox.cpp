#include "core/table/table_inbox.h"

#include "core/text/outside_text.h"

namespace tavu {
namespace {

// Flood and duplicate keys of seats and the game master's topic stay apart from the
// names of version-1 rows, which anyone may claim.
std::string SeatKey(const TableTopic& topic) { return "\x01seat:" + topic.seat + "/" + topic.name; }
constexpr const char* kGameMasterKey = "\x01gm";

}  // namespace

bool TableInbox::Admit(TableRow& row, const std::string& key, std::int64_t nowMs) {
  row.from = NeutraliseFormatCharacters(row.from);
  row.inputs = NeutraliseFormatCharacters(row.inputs);
  row.result = NeutraliseFormatCharacters(row.result);
  // A copy seen before is dropped before the gate, so that the rows sent again after a
  // reconnection do not use up what the gate lets through.
  if (seen_.Seen(key, row.seq, nowMs)) {
    dropped_.Add(Rejection::Duplicate);
    return false;
  }
  if (!flood_.Pass(key, nowMs)) {
    dropped_.Add(Rejection::Flood);
    return false;
  }
  seen_.Take(key, row.seq, nowMs);
  return true;
}

std::optional<TableRow> TableInbox::Take(std::string_view message, std::int64_t nowMs) {
  TableRowRead read = ReadTableRow(message);
  if (!read.row) {
    dropped_.Add(read.rejection);
    return std::nullopt;
  }
  if (read.row->from == ownName_) return std::nullopt;
  const std::string key = read.row->from;
  if (!Admit(*read.row, NeutraliseFormatCharacters(key), nowMs)) return std::nullopt;
  return std::move(read.row);
}

std::optional<TakenMessage> TableInbox::TakeFrom(const TableTopic& topic, std::string_view message,
                                                 std::int64_t nowMs) {
  switch (topic.kind) {
    case TopicKind::Rows: {
      std::optional<TableRow> row = Take(message, nowMs);
      if (!row) return std::nullopt;
      return TakenMessage{MessageKind::Row, std::move(*row), false, {}};
    }
    case TopicKind::Seat:
      if (topic.seat == TopicLevel(ownLogin_) && topic.name == TopicLevel(ownName_)) return std::nullopt;
      return TakeSeatMessage(topic, message, nowMs);
    case TopicKind::GameMaster:
      return TakeGameMasterMessage(message, nowMs);
    case TopicKind::Probe:
      return std::nullopt;  // the seat compares it with its own probe
    case TopicKind::Other:
      break;
  }
  dropped_.Add(Rejection::WrongSender);
  return std::nullopt;
}

std::optional<TakenMessage> TableInbox::TakeSeatMessage(const TableTopic& topic, std::string_view message,
                                                        std::int64_t nowMs) {
  TableMessageRead read = ReadTableMessage(message);
  if (!read.taken) {
    dropped_.Add(read.rejection);
    return std::nullopt;
  }
  const std::string key = SeatKey(topic);
  if (read.kind == MessageKind::Hello) {
    if (!flood_.Pass(key, nowMs)) {
      dropped_.Add(Rejection::Flood);
      return std::nullopt;
    }
    return TakenMessage{MessageKind::Hello, {}, false, topic.seat};
  }
  if (read.kind != MessageKind::Row) {  // only the game master's topic carries the rest
    dropped_.Add(Rejection::WrongSender);
    return std::nullopt;
  }
  TableRow& row = *read.row;
  // The name the row gives is the one its topic gives; with a roster, it is also the name
  // the game master gave the login. A row under another is dropped.
  const std::string* rostered = roster_ ? roster_->NameOf(topic.seat) : nullptr;
  if (TopicLevel(row.from) != topic.name || (roster_ && (rostered == nullptr || *rostered != row.from))) {
    dropped_.Add(Rejection::WrongSender);
    return std::nullopt;
  }
  if (!Admit(row, key, nowMs)) return std::nullopt;
  return TakenMessage{MessageKind::Row, std::move(row), roster_.has_value(), topic.seat};
}

std::optional<TakenMessage> TableInbox::TakeGameMasterMessage(std::string_view message, std::int64_t nowMs) {
  TableMessageRead read = ReadTableMessage(message);
  if (!read.taken) {
    dropped_.Add(read.rejection);
    return std::nullopt;
  }
  if (read.kind != MessageKind::Roster) {  // rows and greetings go under a seat
    dropped_.Add(Rejection::WrongSender);
    return std::nullopt;
  }
  if (!flood_.Pass(kGameMasterKey, nowMs)) {
    dropped_.Add(Rejection::Flood);
    return std::nullopt;
  }
  roster_ = std::move(read.roster);
  return TakenMessage{MessageKind::Roster, {}, true, {}};
}

}  // namespace tavu
