// Reading and rolling one line of the dice list ("2d+1", "1d-5", "3D").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/colour_settings.h"

namespace tavu {

class DiceSource;

// Largest dice count a line may ask for: rolls in a few milliseconds, and no sum of
// dice plus a 32-bit adder can overflow.
inline constexpr std::int32_t kMaxDiceCount = 1000;

// The twelve lines used when no list has been stored, joined by CR LF.
inline constexpr std::string_view kDefaultDiceList =
    "1d-5\r\n1d-4\r\n1d-3\r\n1d-2\r\n1d-1\r\n1d\r\n1d+1\r\n1d+2\r\n2d-1\r\n2d\r\n2d+1\r\n2d+2";

// Field n (from 1) of the line; 'd', 'D' and space separate fields.
std::string ExpressionField(int n, std::string_view line);

enum class ExpressionStatus {
  Rolled,      // total holds the result
  NotDice,     // first character is not a digit: 0, silently
  Malformed,   // empty line or a count that is not an integer
  TooManyDice  // count above kMaxDiceCount
};

struct ExpressionReading {
  ExpressionStatus status = ExpressionStatus::NotDice;
  std::int32_t count = 0;
  std::int32_t adder = 0;
};

// Reads the line without rolling.
ExpressionReading ReadExpression(std::string_view line);

struct ExpressionRoll {
  ExpressionStatus status = ExpressionStatus::NotDice;
  std::int32_t total = 0;  // 0 unless status is Rolled
};

// Reads the line afresh and rolls it; nothing is drawn unless the line reads well.
ExpressionRoll RollExpression(DiceSource& dice, std::string_view line);
// The line's result for a sum of its dice: sum plus adder, held within 32 bits.
std::int32_t ExpressionTotal(const ExpressionReading& reading, std::int64_t diceSum);
// The colour of a line's total: Normal from 1 up, CriticalFailure at 0 and below.
ResultCategory TotalCategory(std::int64_t total);

}  // namespace tavu

namespace tavu {

// The lines of a stored dice list: each ends at CR LF, a lone CR or a lone LF; a final
// line break adds no empty line, an empty line between two others stays.
std::vector<std::string> SplitDiceList(std::string_view text);

}  // namespace tavu
