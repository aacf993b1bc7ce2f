/*
 * Validates the fields of a row and redacts secret rows. Tool kinds and categories are checked by
 * membership in the fixed lists. Timestamps are checked by fixed character positions plus calendar
 * ranges. Names are checked by byte length and a UTF-8 scan that refuses control characters, and
 * topic names also refuse the broker's separator and wildcards.
 */
#include "core/table/table_row.h"

#include <algorithm>

namespace tavu {
namespace {

bool Digits(std::string_view text, std::size_t from, std::size_t count) {
  // A span that runs past the end is false, which keeps TwoDigits from reading out of bounds.
  if (from + count > text.size()) return false;
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                     text.begin() + static_cast<std::ptrdiff_t>(from + count),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// The two digits at `from`, which Digits has checked.
int TwoDigits(std::string_view text, std::size_t from) {
  return (text[from] - '0') * 10 + (text[from + 1] - '0');
}

// This runs only after Digits has passed every position. Days go up to 31 for any month, and
// seconds up to 60 to allow a leap second.
bool CalendarParts(std::string_view time) {
  const int month = TwoDigits(time, 5);
  const int day = TwoDigits(time, 8);
  return month >= 1 && month <= 12 && day >= 1 && day <= 31 && TwoDigits(time, 11) <= 23 &&
         TwoDigits(time, 14) <= 59 && TwoDigits(time, 17) <= 60;
}

// Whether the bytes are UTF-8 without control characters (C0 and DEL).
bool PlainUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x20 || lead == 0x7F) return false;
    std::size_t extra = 0;
    // Leads 0x80 to 0xC1 and 0xF5 and above fall to the last branch and are refused. The 0xC2
    // floor refuses overlong two-byte forms.
    if (lead >= 0xC2 && lead < 0xE0) {
      extra = 1;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      extra = 2;
    } else if (lead >= 0xF0 && lead < 0xF5) {
      extra = 3;
    } else if (lead >= 0x80) {
      return false;
    }
    // Since i is less than size, the subtraction cannot wrap. A sequence cut off by the end of the
    // text is refused.
    if (extra > text.size() - i - 1) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

}  // namespace

bool IsTableToolKind(std::string_view kind) {
  return std::find(kTableToolKinds.begin(), kTableToolKinds.end(), kind) != kTableToolKinds.end();
}

bool IsTableCategory(std::string_view category) {
  return std::find(kTableCategories.begin(), kTableCategories.end(), category) != kTableCategories.end();
}

bool IsUtcTimestamp(std::string_view time) {
  // 20 bytes is "yyyy-mm-ddThh:mm:ssZ", and 30 allows a fraction of up to nine digits.
  if (time.size() < 20 || time.size() > 30 || time.back() != 'Z') return false;
  if (!Digits(time, 0, 4) || time[4] != '-' || !Digits(time, 5, 2) || time[7] != '-' || !Digits(time, 8, 2) ||
      time[10] != 'T' || !Digits(time, 11, 2) || time[13] != ':' || !Digits(time, 14, 2) || time[16] != ':' ||
      !Digits(time, 17, 2) || !CalendarParts(time))
    return false;
  // rest is the text between the seconds and the Z. For "...:02.5Z" it is ".5", while a lone "."
  // is refused.
  const std::string_view rest = time.substr(19, time.size() - 20);
  if (rest.empty()) return true;
  return rest.size() >= 2 && rest[0] == '.' && Digits(rest, 1, rest.size() - 1);
}

bool IsTableName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxTableNameBytes && PlainUtf8(name);
}

bool IsTableTopicName(std::string_view name) {
  return IsTableName(name) && name.find_first_of("/+#") == std::string_view::npos;
}

TableRow Redacted(TableRow row) {
  row.inputs.clear();
  row.roll.reset();
  row.dice.clear();
  row.result.clear();
  // The category is reset to "normal" so that a redacted row still passes the reader's category
  // check.
  row.category = kTableCategories[0];
  row.secret = true;
  row.byHand = false;
  return row;
}

}  // namespace tavu
