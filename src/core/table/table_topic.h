// The topics of a table on the broker. Version 1 has one for everyone's rows; version 2
// gives each seat its own, under which only that seat's login may publish, and one for
// the game master: the topic, never the message, says who sent it.
#pragma once

#include <string>
#include <string_view>

namespace tavu {

enum class TopicKind {
  Rows,        // tavu/<table>/rolls: version 1, the sender's name unchecked
  Seat,        // tavu/<table>/seat/<login>/<name>: one seat's rows and greetings
  GameMaster,  // tavu/<table>/gm: the roster and the game master's messages to the table
  Probe,       // tavu/<table>/probe: no one may publish here; one that can is not held back
  Other,       // anything else under the table
};

struct TableTopic {
  TopicKind kind = TopicKind::Other;
  std::string seat;  // the seat's login, for TopicKind::Seat
  std::string name;  // the sender's name as a topic level (TopicLevel), for TopicKind::Seat
};

std::string RowsTopic(std::string_view table);
// Under the login's own topic, the sender's name: players sharing one login (a broker
// Tavu does not host) still each have their own topic.
std::string SeatTopic(std::string_view table, std::string_view login, std::string_view name);
// The topic one login may publish under, with the broker's wildcard for the names.
std::string SeatTopicFilter(std::string_view table, std::string_view login);
std::string GameMasterTopic(std::string_view table);
std::string ProbeTopic(std::string_view table);
// Every topic of the table, for the subscription.
std::string TableTopicFilter(std::string_view table);
// What a topic of `table` is; a topic of another table, or a seat that is no topic
// name, is Other.
TableTopic ParseTableTopic(std::string_view table, std::string_view topic);
// A name or login as one level of a topic: the separator and wildcards made underscores,
// an empty one "_".
std::string TopicLevel(std::string_view text);

}  // namespace tavu
