// The flood gate of a table: a name sending more than kLimit rows within one second has
// the rest of them dropped, so one broken or hostile Tavu cannot bury everyone's log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace tavu {

class FloodGate {
 public:
  static constexpr std::size_t kLimit = 50;  // rows a second from one name
  static constexpr std::int64_t kWindowMs = 1000;
  static constexpr std::size_t kMaxNames = 1024;  // names remembered at once

  // Whether a row from this name arriving at `nowMs` (a steady clock) passes; every
  // arrival counts, passed or not, so a name must calm down to be heard again.
  bool Pass(const std::string& name, std::int64_t nowMs);

 private:
  void ForgetQuietNames(std::int64_t nowMs);

  std::map<std::string, std::deque<std::int64_t>> arrivals_;
};

}  // namespace tavu
