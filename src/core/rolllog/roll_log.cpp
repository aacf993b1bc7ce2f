#include "core/rolllog/roll_log.h"

#include <iterator>
#include <utility>

namespace tavu {

void RollLog::Append(RollRecord record) {
  if (Full()) DropOldest();
  BoundFields(record);
  rows_.push_back(std::move(record));
}

void RollLog::DropOldest() {
  if (!rows_.empty()) rows_.pop_front();
}

void RollLog::Clear() { rows_.clear(); }

void RollLog::Assign(std::vector<RollRecord> records) {
  const std::size_t skip = records.size() > kCapacity ? records.size() - kCapacity : 0;
  rows_.assign(std::make_move_iterator(records.begin() + static_cast<std::ptrdiff_t>(skip)),
               std::make_move_iterator(records.end()));
}

}  // namespace tavu
