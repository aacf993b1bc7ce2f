// Attack rules: hit locations, to-hit modifiers, the near-miss shift and the critical tables.
#pragma once

#include <string>

namespace tavu {

class DiceSource;
class TextSource;

inline constexpr int kHitLocationCount = 23;
inline constexpr int kDefaultHitLocation = 5;
// Speed/range and size lists: 38 rows each, row 15 adds nothing.
inline constexpr int kSpeedRangeRowCount = 38;
inline constexpr int kSizeRowCount = 38;
inline constexpr int kDefaultSpeedRangeRow = 15;
inline constexpr int kDefaultSizeRow = 15;
inline constexpr int kInanimateBonus = 4;
// What LocationModifier gives when no location is selected.
inline constexpr int kNoLocationModifier = -100;

inline constexpr bool IsHitLocation(int location) { return location >= 0 && location < kHitLocationCount; }

// Text number of the location's caption in the location lists (text::kLocationCaptionBase + location).
int LocationCaptionText(int location);
// Text number of the location's note (the head of a critical hit text); 0 outside 0 .. 22.
int LocationNoteText(int location);
// To-hit modifier of the location; -100 outside 0 .. 22.
int LocationModifier(int location);

int SpeedRangeModifier(int row);
int SizeModifier(int row);
int AttackModifier(int location, int speedRangeRow, int sizeRow, bool inanimate);

// The location struck: the one aimed at unless the roll misses the skill by exactly 1.
// Rows 16, 17 and 22 then draw one die; an index outside 0 .. 22 strikes 5.
int MissByOneLocation(DiceSource& dice, int aimed, int effectiveSkill, int roll);
// The same with the die's face given instead of drawn (rows that draw none ignore it).
int MissByOneLocationOnFace(int aimed, int effectiveSkill, int roll, int face);

// The verdict text of an attack roll; `shifted` (the location struck is not the one
// aimed at) adds text::kAttackStrikesElsewhere to an ordinary failure only.
std::string AttackVerdictText(const TextSource& texts, int effectiveSkill, int roll, bool shifted);

// A location 0 .. 10, drawn with 3d6.
int RandomHitLocation(DiceSource& dice);
// The location a 3d6 total draws (3 .. 18); -1 for any other number.
int RandomLocationOfRoll(int roll);

// A roll on one of the critical tables and the text it gave.
struct TableRoll {
  int roll = 0;
  std::string text;
};

// Text numbers of the table rows for a 3d6 total; 0 outside 3 .. 18.
int CriticalMissTextNumber(int roll);
int CriticalHitTextNumber(int location, int roll);
int SpecialCriticalHitTextNumber(int roll);

// Draws 3d6 on the critical miss table.
TableRoll CriticalMissText(DiceSource& dice, const TextSource& texts);
// Draws 3d6 on the location's critical hit table: location note + text::kCriticalHitJoin + table text.
TableRoll CriticalHitText(DiceSource& dice, const TextSource& texts, int location);

}  // namespace tavu
