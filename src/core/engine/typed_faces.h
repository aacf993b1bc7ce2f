// Dice rolled by hand: the faces a player types for a roll of their own dice, read and
// checked, and a total typed for many dice held to what those dice can show.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavu {

// Up to this many dice the player types each face; beyond, the total.
inline constexpr int kMostTypedFaces = 3;
// The longest entry read: anything longer is refused unread.
inline constexpr std::size_t kMostTypedBytes = 64;

enum class TypedProblem {
  None,
  Empty,      // nothing typed
  NotDigits,  // letters or signs: only digits and spaces (or commas) are read
  BadFace,    // a face outside 1 .. 6
  TooFew,     // fewer faces than the roll has dice
  TooMany,    // more faces than the roll has dice
  BadTotal,   // a total that these dice cannot show
};

struct TypedFaces {
  std::vector<std::int32_t> faces;  // in the order typed; empty on a problem
  TypedProblem problem = TypedProblem::None;
  std::int32_t counted = 0;  // faces read, for TooFew and TooMany
};

// Whether the roll of `dice` dice is typed as one total rather than face by face.
constexpr bool TakesTotal(std::int32_t dice) { return dice > kMostTypedFaces; }

// The lowest and highest total of `dice` six-sided dice.
constexpr std::int32_t LowestTotal(std::int32_t dice) { return dice; }
constexpr std::int32_t HighestTotal(std::int32_t dice) { return 6 * dice; }

// Faces typed for a roll of `dice` dice: each face one digit 1 .. 6, written together
// ("354") or apart ("3 5 4", "3,5,4"). For more than kMostTypedFaces dice, the one
// number typed is their total and comes back as faces that add up to it.
TypedFaces ReadTypedFaces(std::string_view typed, std::int32_t dice);

// `dice` faces adding up to `total` (LowestTotal .. HighestTotal), highest first.
std::vector<std::int32_t> FacesOfTotal(std::int32_t total, std::int32_t dice);

}  // namespace tavu
