#include "core/table/flood_gate.h"

namespace tavu {
namespace {

void ForgetBefore(std::deque<std::int64_t>& times, std::int64_t nowMs, std::int64_t windowMs) {
  while (!times.empty() && nowMs - times.front() >= windowMs) times.pop_front();
}

}  // namespace

bool FloodGate::Pass(const std::string& name, std::int64_t nowMs) {
  if (!known_.contains(name) && !AdmitName(nowMs)) return false;
  known_[name] = nowMs;
  std::deque<std::int64_t>& times = arrivals_[name];
  ForgetBefore(times, nowMs, kWindowMs);
  // Only the last kLimit + 1 arrivals matter for the verdict; older ones are dropped.
  if (times.size() > kLimit) times.pop_front();
  times.push_back(nowMs);
  if (times.size() > kLimit) return false;
  ForgetBefore(passed_, nowMs, kWindowMs);
  if (passed_.size() >= kAllLimit) return false;
  passed_.push_back(nowMs);
  return true;
}

bool FloodGate::AdmitName(std::int64_t nowMs) {
  ForgetBefore(newNames_, nowMs, kNewNamesWindowMs);
  if (newNames_.size() >= kNewNamesLimit) return false;
  newNames_.push_back(nowMs);
  // New names are few (the limit sees to it): a good moment to forget the long quiet.
  ForgetQuietNames(nowMs);
  return true;
}

void FloodGate::ForgetQuietNames(std::int64_t nowMs) {
  std::erase_if(known_, [nowMs](const auto& entry) { return nowMs - entry.second >= kNameMemoryMs; });
  std::erase_if(arrivals_, [nowMs](const auto& entry) {
    return entry.second.empty() || nowMs - entry.second.back() >= kWindowMs;
  });
}

}  // namespace tavu
