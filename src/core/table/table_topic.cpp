/*
 * Builds and parses a table's broker topics, all under "tavu/<table>/". The seat builders pass
 * login and name through TopicLevel so that neither can add levels or wildcards. ParseTableTopic
 * reverses this: it classifies a topic and extracts a seat's login and name.
 */
#include "core/table/table_topic.h"

#include "core/table/table_row.h"

namespace tavu {
namespace {

std::string Base(std::string_view table) { return "tavu/" + std::string(table) + "/"; }

}  // namespace

std::string RowsTopic(std::string_view table) { return Base(table) + "rolls"; }
std::string SeatTopic(std::string_view table, std::string_view login, std::string_view name) {
  return Base(table) + "seat/" + TopicLevel(login) + "/" + TopicLevel(name);
}
std::string SeatTopicFilter(std::string_view table, std::string_view login) {
  return Base(table) + "seat/" + TopicLevel(login) + "/#";
}
std::string GameMasterTopic(std::string_view table) { return Base(table) + "gm"; }
std::string ProbeTopic(std::string_view table) { return Base(table) + "probe"; }
std::string TableTopicFilter(std::string_view table) { return Base(table) + "#"; }

TableTopic ParseTableTopic(std::string_view table, std::string_view topic) {
  const std::string base = Base(table);
  // The prefix must match exactly, so for table "a" the topic "tavu/ab/rolls" is Other.
  if (topic.substr(0, base.size()) != base) return {};
  const std::string_view rest = topic.substr(base.size());
  if (rest == "rolls") return {TopicKind::Rows, {}, {}};
  if (rest == "gm") return {TopicKind::GameMaster, {}, {}};
  if (rest == "probe") return {TopicKind::Probe, {}, {}};
  constexpr std::string_view kSeat = "seat/";
  if (rest.substr(0, kSeat.size()) != kSeat) return {};
  const std::string_view levels = rest.substr(kSeat.size());
  // The first '/' splits login from name. A name containing a further '/' fails IsTableTopicName,
  // so "seat/ann/x/y" is Other.
  const std::size_t cut = levels.find('/');
  if (cut == std::string_view::npos) return {};
  const std::string_view login = levels.substr(0, cut);
  const std::string_view name = levels.substr(cut + 1);
  if (!IsTableTopicName(login) || !IsTableTopicName(name)) return {};
  return {TopicKind::Seat, std::string(login), std::string(name)};
}

std::string TopicLevel(std::string_view text) {
  // An empty text becomes "_" so that no level is ever empty. For example, "a/b#" becomes "a_b_".
  if (text.empty()) return "_";
  std::string level(text);
  for (char& c : level)
    if (c == '/' || c == '+' || c == '#') c = '_';
  return level;
}

}  // namespace tavu
