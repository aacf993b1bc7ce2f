/*
 * Remembers, for each sender, which row numbers were taken. Numbers from the last kMemoryMs are
 * kept one by one, and older ones are folded into a floor. Seen only asks and Take only records,
 * so a caller can run other checks in between; FirstTime does both. Forgetting happens lazily:
 * each call prunes the sender it touches, and at most once a minute a sweep prunes every sender
 * and drops those silent for kNameMemoryMs.
 */
#include "core/table/seen_rows.h"

#include <algorithm>
#include <limits>

namespace tavu {
namespace {

constexpr std::int64_t kSweepMs = 60'000;

}  // namespace

bool SeenRows::Seen(const std::string& from, std::uint64_t seq, std::int64_t nowMs) {
  // Only Seen starts the sweep, and lastSweep_ starts at 0.
  if (nowMs - lastSweep_ >= kSweepMs) ForgetQuietSenders(nowMs);
  const auto found = seen_.find(from);
  // Seen adds no entry for an unknown sender.
  if (found == seen_.end()) return false;
  Sender& sender = found->second;
  ForgetOldNumbers(sender, nowMs);
  return seq < sender.floor || sender.numbers.contains(seq);
}

void SeenRows::Take(const std::string& from, std::uint64_t seq, std::int64_t nowMs) {
  Sender& sender = seen_[from];
  ForgetOldNumbers(sender, nowMs);
  // The last arrival time is updated even for a repeat, so a sender that keeps repeating is not
  // forgotten.
  sender.last = nowMs;
  // A number already held is not queued again, so each arrival entry matches one number in the
  // set.
  if (seq < sender.floor || !sender.numbers.insert(seq).second) return;
  sender.arrivals.emplace_back(nowMs, seq);
}

bool SeenRows::FirstTime(const std::string& from, std::uint64_t seq, std::int64_t nowMs) {
  if (Seen(from, seq, nowMs)) return false;
  Take(from, seq, nowMs);
  return true;
}

void SeenRows::ForgetOldNumbers(Sender& sender, std::int64_t nowMs) {
  while (!sender.arrivals.empty() && nowMs - sender.arrivals.front().first >= kMemoryMs) {
    const std::uint64_t seq = sender.arrivals.front().second;
    sender.arrivals.pop_front();
    sender.numbers.erase(seq);
    // Forgetting 41 raises the floor to 42, so a later 41 or any lower number counts as seen. At
    // the largest value the floor stays put instead of wrapping to 0.
    const std::uint64_t above = seq == std::numeric_limits<std::uint64_t>::max() ? seq : seq + 1;
    sender.floor = std::max(sender.floor, above);
  }
  // Numbers below the floor are seen by it already.
  while (!sender.numbers.empty() && *sender.numbers.begin() < sender.floor)
    sender.numbers.erase(sender.numbers.begin());
}

void SeenRows::ForgetQuietSenders(std::int64_t nowMs) {
  lastSweep_ = nowMs;
  for (auto& [name, sender] : seen_) ForgetOldNumbers(sender, nowMs);
  std::erase_if(seen_, [nowMs](const auto& entry) { return nowMs - entry.second.last >= kNameMemoryMs; });
}

}  // namespace tavu
