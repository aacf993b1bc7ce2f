// Narrowing the roll log by any text: a row matches when one of its fields holds the
// text, in any letter case.
#pragma once

#include <string>
#include <string_view>

#include "core/rolllog/roll_record.h"

namespace tavu {

class RecordFilter {
 public:
  RecordFilter() = default;
  explicit RecordFilter(std::string_view text);

  // An empty filter (or one of spaces only) lets every row through.
  bool Empty() const { return needle_.empty(); }
  bool Matches(const RollRecord& record) const;

 private:
  std::u32string needle_;
};

// UTF-8 text as code points folded to lower case (Latin, Greek and Cyrillic letters);
// a byte that is not part of valid UTF-8 stands for itself.
std::u32string FoldedText(std::string_view text);

}  // namespace tavu
