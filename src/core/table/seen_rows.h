// The rows a table has already taken, by sender and row number, so that a row delivered
// twice (a broker resending after a reconnection, a Tavu sending its recent rows again,
// a replay) shows once. The memory holds by time, never by a count of names, so a flood
// of new names cannot make it forget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace tavu {

class SeenRows {
 public:
  // Row numbers are remembered one by one this long after they arrive...
  static constexpr std::int64_t kMemoryMs = std::int64_t{15} * 60'000;
  // ...and after that as a floor: a sender's numbers only count up, so every number
  // below the highest forgotten one counts as seen. A sender silent this long is forgotten.
  static constexpr std::int64_t kNameMemoryMs = std::int64_t{12} * 60 * 60'000;

  // Whether (from, seq) was taken before, as the memory stands at `nowMs` (a steady clock).
  bool Seen(const std::string& from, std::uint64_t seq, std::int64_t nowMs);
  // Records (from, seq) as taken at `nowMs` (a steady clock).
  void Take(const std::string& from, std::uint64_t seq, std::int64_t nowMs);
  // Records it unless seen: false when it was.
  bool FirstTime(const std::string& from, std::uint64_t seq, std::int64_t nowMs);
  std::size_t Names() const { return seen_.size(); }

 private:
  struct Sender {
    std::set<std::uint64_t> numbers;
    std::deque<std::pair<std::int64_t, std::uint64_t>> arrivals;  // (when, seq), oldest first
    std::uint64_t floor = 0;                                      // every number below it counts as seen
    std::int64_t last = 0;
  };
  static void ForgetOldNumbers(Sender& sender, std::int64_t nowMs);
  void ForgetQuietSenders(std::int64_t nowMs);

  std::map<std::string, Sender> seen_;
  std::int64_t lastSweep_ = 0;
};

}  // namespace tavu
