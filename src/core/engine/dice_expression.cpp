/*
 * Reads and rolls lines of the dice list, and splits a stored list into lines. ReadExpression
 * takes the first field of a line as the dice count and the second as the adder. RollExpression
 * draws dice from the source only after a reading marked Rolled. ExpressionTotal then adds the
 * adder, held within 32 bits.
 */
#include "core/engine/dice_expression.h"

#include <charconv>
#include <optional>

#include "core/engine/dice_source.h"

namespace tavu {
namespace {

bool IsSeparator(char c) { return c == 'd' || c == 'D' || c == ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whole-text decimal integer within 32 bits, with an optional sign when allowed.
std::optional<std::int32_t> ToInt32(std::string_view text, bool allowSign) {
  bool negative = false;
  // The adder may carry a sign, which is read and stripped before the digits; the count may not.
  if (allowSign && !text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !IsDigit(text.front())) return std::nullopt;
  std::int64_t magnitude = 0;
  const char* end = text.data() + text.size();
  for (const char* p = text.data(); p != end; ++p) {
    if (!IsDigit(*p)) return std::nullopt;
    magnitude = magnitude * 10 + (*p - '0');
    // Stops as soon as the magnitude passes 2^31, so long digit strings never overflow the 64-bit
    // value; 2^31 itself stays only when negative, giving INT32_MIN.
    if (magnitude > std::int64_t{1} << 31) return std::nullopt;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

// Field n is taken from the characters after the (n-1)th separator, up to the nth. For "2d+1",
// field 1 is "2" and field 2 is "+1". Two separators in a row leave an empty field.
std::string ExpressionField(int n, std::string_view line) {
  std::string field;
  int separators = 0;
  for (char c : line) {
    if (separators >= n) break;
    if (IsSeparator(c)) {
      ++separators;
    } else if (separators == n - 1) {
      field.push_back(c);
    }
  }
  return field;
}

ExpressionReading ReadExpression(std::string_view line) {
  ExpressionReading reading;
  if (line.empty()) {
    reading.status = ExpressionStatus::Malformed;
    return reading;
  }
  // A line not starting with a digit keeps the default NotDice status with count and adder 0.
  if (!IsDigit(line.front())) return reading;
  const std::optional<std::int32_t> count = ToInt32(ExpressionField(1, line), false);
  if (!count) {
    reading.status = ExpressionStatus::Malformed;
    return reading;
  }
  reading.count = *count;
  // A missing or unreadable adder counts as 0, so "3D" rolls three dice plus nothing.
  reading.adder = ToInt32(ExpressionField(2, line), true).value_or(0);
  // The count is kept even when too large; "0d+2" reads as Rolled with no dice and totals 2.
  reading.status = *count > kMaxDiceCount ? ExpressionStatus::TooManyDice : ExpressionStatus::Rolled;
  return reading;
}

ExpressionRoll RollExpression(DiceSource& dice, std::string_view line) {
  const ExpressionReading reading = ReadExpression(line);
  ExpressionRoll roll{reading.status, 0};
  if (reading.status != ExpressionStatus::Rolled) return roll;
  roll.total = ExpressionTotal(reading, dice.RollDice(reading.count));
  return roll;
}

std::int32_t ExpressionTotal(const ExpressionReading& reading, std::int64_t diceSum) {
  // At most 6000 from the dice, so the sum is computed wide and clamped to 32 bits.
  const std::int64_t total = diceSum + reading.adder;
  return static_cast<std::int32_t>(total > INT32_MAX ? INT32_MAX : (total < INT32_MIN ? INT32_MIN : total));
}

ResultCategory TotalCategory(std::int64_t total) {
  // A total of 0 or below gets CriticalFailure.
  return total >= 1 ? ResultCategory::Normal : ResultCategory::CriticalFailure;
}

}  // namespace tavu

namespace tavu {

std::vector<std::string> SplitDiceList(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      line.push_back(c);
      continue;
    }
    // A CR directly followed by LF ends one line, not two.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    // The moved-from string is cleared so the next line starts empty.
    line.clear();
  }
  // A last line without a break is kept; after a final break nothing is left, so no empty line is
  // added.
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace tavu
