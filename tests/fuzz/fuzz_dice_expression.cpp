// Fuzzes the reading of dice list lines and the splitting of a stored list.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/engine/dice_expression.h"

// Splits the input into stored-list lines, reads each line as an expression and takes its fields
// at indexes from -1 to 1000, then reads the whole input as one expression.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t total = 0;
  for (const std::string& line : tavu::SplitDiceList(text)) {
    const tavu::ExpressionReading reading = tavu::ReadExpression(line);
    total += static_cast<std::size_t>(reading.count) + static_cast<std::size_t>(reading.adder);
    for (int n : {-1, 0, 1, 2, 3, 1000}) total += tavu::ExpressionField(n, line).size();
  }
  total += static_cast<std::size_t>(tavu::ReadExpression(text).status);
  // The sum only feeds the return value, keeping every result in use.
  return total == static_cast<std::size_t>(-1) ? 1 : 0;
}
