// The roll log: the newest rows of every tool's results, oldest first, capped so that
// the oldest rows drop off the top. Rows of others at a shared table go first, so they
// never push one's own rows out.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "core/rolllog/roll_record.h"

namespace tavu {

class RollLog {
 public:
  static constexpr std::size_t kCapacity = 10000;
  using const_iterator = std::deque<RollRecord>::const_iterator;

  std::size_t Size() const { return rows_.size(); }
  bool Empty() const { return rows_.empty(); }
  bool Full() const { return rows_.size() >= kCapacity; }
  const RollRecord& At(std::size_t row) const { return rows_[row]; }
  const_iterator begin() const { return rows_.begin(); }
  const_iterator end() const { return rows_.end(); }

  // Adds a row at the bottom, its fields cut to kMaxFieldBytes; a full log first drops
  // the row RowToDrop names.
  void Append(RollRecord record);
  // The row a full log drops: the oldest of another's, else the oldest.
  std::size_t RowToDrop() const;
  void DropRow(std::size_t row);
  void DropOldest();
  void Clear();
  // Takes the rows, oldest first, keeping the newest kCapacity of them.
  void Assign(std::vector<RollRecord> records);

 private:
  std::deque<RollRecord> rows_;
};

}  // namespace tavu
