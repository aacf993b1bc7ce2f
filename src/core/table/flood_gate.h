// The flood gate of a table: no one name, nor all names together, nor a stream of new
// names, can bury everyone's log. A name sending more than kLimit rows within one second,
// rows beyond kAllLimit a second from everyone, and names beyond kNewNamesLimit first heard
// within a minute are dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace tavu {

class FloodGate {
 public:
  static constexpr std::size_t kLimit = 50;      // rows a second from one name
  static constexpr std::size_t kAllLimit = 100;  // rows a second from all names together
  static constexpr std::int64_t kWindowMs = 1000;
  static constexpr std::size_t kNewNamesLimit = 30;  // names first heard within a minute
  static constexpr std::int64_t kNewNamesWindowMs = 60'000;
  // A name silent this long is new again when it comes back.
  static constexpr std::int64_t kNameMemoryMs = std::int64_t{60} * 60'000;

  // Whether a row from this name arriving at `nowMs` (a steady clock) passes. Every
  // arrival of a known name counts against it, passed or not, so a name must calm down
  // to be heard again; a refused new name is not remembered.
  bool Pass(const std::string& name, std::int64_t nowMs);

 private:
  bool AdmitName(std::int64_t nowMs);
  void ForgetQuietNames(std::int64_t nowMs);

  std::map<std::string, std::deque<std::int64_t>> arrivals_;  // a name's arrivals of the last second
  std::map<std::string, std::int64_t> known_;                 // each name heard, with its last arrival
  std::deque<std::int64_t> newNames_;                         // when names were first heard
  std::deque<std::int64_t> passed_;                           // rows passed from everyone
};

}  // namespace tavu
