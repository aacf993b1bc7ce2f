#include "core/table/flood_gate.h"

namespace tavu {

bool FloodGate::Pass(const std::string& name, std::int64_t nowMs) {
  if (arrivals_.size() >= kMaxNames && !arrivals_.contains(name)) {
    ForgetQuietNames(nowMs);
    // Still full of names that all sent within the last second: a flood of names.
    if (arrivals_.size() >= kMaxNames) return false;
  }
  std::deque<std::int64_t>& times = arrivals_[name];
  while (!times.empty() && nowMs - times.front() >= kWindowMs) times.pop_front();
  // Only the last kLimit + 1 arrivals matter for the verdict; older ones are dropped.
  if (times.size() > kLimit) times.pop_front();
  times.push_back(nowMs);
  return times.size() <= kLimit;
}

void FloodGate::ForgetQuietNames(std::int64_t nowMs) {
  std::erase_if(arrivals_, [nowMs](const auto& entry) {
    return entry.second.empty() || nowMs - entry.second.back() >= kWindowMs;
  });
}

}  // namespace tavu
