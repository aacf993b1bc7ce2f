/*
 * Keeps the rows in a deque so the oldest can leave from the front cheaply. Append makes room
 * through RowToDrop before it adds a row, and Assign trims loaded rows to the newest kCapacity.
 */
#include "core/rolllog/roll_log.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tavu {

void RollLog::Append(RollRecord record) {
  if (Full()) DropRow(RowToDrop());
  BoundFields(record);
  rows_.push_back(std::move(record));
}

std::size_t RollLog::RowToDrop() const {
  // The first row with a non-empty who is the oldest of another's; with none, index 0 is the
  // oldest row of all.
  const auto other =
      std::find_if(rows_.begin(), rows_.end(), [](const RollRecord& row) { return !row.who.empty(); });
  return other == rows_.end() ? 0 : static_cast<std::size_t>(other - rows_.begin());
}

void RollLog::DropRow(std::size_t row) {
  if (row < rows_.size()) rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
}

void RollLog::DropOldest() {
  if (!rows_.empty()) rows_.pop_front();
}

void RollLog::Clear() { rows_.clear(); }

void RollLog::Assign(std::vector<RollRecord> records) {
  // For example, 10,005 records skip the first 5, keeping the newest 10,000 in their order.
  const std::size_t skip = records.size() > kCapacity ? records.size() - kCapacity : 0;
  rows_.assign(std::make_move_iterator(records.begin() + static_cast<std::ptrdiff_t>(skip)),
               std::make_move_iterator(records.end()));
}

}  // namespace tavu
