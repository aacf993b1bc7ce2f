// The rows a table has already taken, by sender and row number, so that a row delivered
// twice (a broker resending after a reconnection) shows once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace tavu {

class SeenRows {
 public:
  static constexpr std::size_t kPerName = 4096;  // row numbers remembered for one sender
  static constexpr std::size_t kMaxNames = 1024;

  // Records (from, seq); false when it was seen before. A number older than every one
  // remembered for a sender whose memory is full counts as seen: a late duplicate is
  // likelier than a row that old arriving for the first time.
  bool FirstTime(const std::string& from, std::uint64_t seq);
  std::size_t Names() const { return seen_.size(); }

 private:
  struct Sender {
    std::set<std::uint64_t> numbers;
    std::uint64_t floor = 0;  // every number below it counts as seen
    std::uint64_t lastUse = 0;
  };
  void ForgetOldestSender();

  std::map<std::string, Sender> seen_;
  std::uint64_t uses_ = 0;
};

}  // namespace tavu
