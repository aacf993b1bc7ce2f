// The six user-chosen colours: caption fill and one per kind of result.
#pragma once

#include <cstdint>

namespace tavu {

// A colour as stored: red + 256 * green + 65536 * blue.
using ColourValue = std::uint32_t;

inline constexpr ColourValue kNavy = 0x800000;
inline constexpr ColourValue kGreen = 0x008000;
inline constexpr ColourValue kLime = 0x00FF00;
inline constexpr ColourValue kMaroon = 0x000080;
inline constexpr ColourValue kRed = 0x0000FF;

enum class ResultCategory { Normal, Success, CriticalSuccess, Failure, CriticalFailure };

struct ColourSettings {
  ColourValue CaptionColor = kNavy;
  ColourValue NormalColor = kNavy;
  ColourValue SuccessColor = kGreen;
  ColourValue CriticalSuccessColor = kLime;
  ColourValue FailureColor = kMaroon;
  ColourValue CriticalFailureColor = kRed;
};

// The colour the settings hold for a kind of result.
ColourValue ColourOf(const ColourSettings& colours, ResultCategory category);

}  // namespace tavu
