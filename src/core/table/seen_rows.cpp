#include "core/table/seen_rows.h"

#include <algorithm>

namespace tavu {

bool SeenRows::FirstTime(const std::string& from, std::uint64_t seq) {
  if (!seen_.contains(from) && seen_.size() >= kMaxNames) ForgetOldestSender();
  Sender& sender = seen_[from];
  sender.lastUse = ++uses_;
  if (seq < sender.floor || !sender.numbers.insert(seq).second) return false;
  if (sender.numbers.size() > kPerName) {
    sender.floor = *sender.numbers.begin() + 1;
    sender.numbers.erase(sender.numbers.begin());
  }
  return true;
}

void SeenRows::ForgetOldestSender() {
  const auto oldest = std::min_element(seen_.begin(), seen_.end(), [](const auto& a, const auto& b) {
    return a.second.lastUse < b.second.lastUse;
  });
  if (oldest != seen_.end()) seen_.erase(oldest);
}

}  // namespace tavu
