/*
 * Turns attack choices and 3d6 totals into hit locations, to-hit modifiers, verdict texts and
 * critical-table texts, all read from constant tables indexed by location or by total - 3.
 * kHitLocations gives each of the 23 locations its modifier, its random-draw range, its near-miss
 * rule, its note text and whether it reads the head-blow table instead of kCriticalHitTable. Each
 * function that takes a DiceSource draws once and hands the face or total to a lookup that callers
 * can also call directly. Text numbers are rows of text families and become words only through a
 * TextSource.
 */
#include "core/rules/attack_rules.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/engine/dice_source.h"
#include "core/rules/success_rules.h"
#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"

namespace tavu {
namespace {

// Rows of the text families the tables below read.
constexpr int Miss(int n) { return text::kCriticalMissBase + n; }
// Each helper adds a row offset to its family's base, so Note(3) is text::kLocationNoteBase + 3.
constexpr int Note(int n) { return text::kLocationNoteBase + n; }
constexpr int HeadBlow(int n) { return text::kCriticalHeadBlowBase + n; }
constexpr int Hit(int n) { return text::kCriticalHitBase + n; }

// Where a miss by exactly 1 lands: one fixed location, or one die choosing by its face.
struct NearMiss {
  // Tells MissByOneLocation whether to draw a die at all; when false, every byFace entry holds the
  // same location, so any face gives it.
  bool drawsDie;
  std::array<int, 6> byFace;
};

// Fills all six faces with one location, so the face read never matters; Strikes(5) sends every
// near miss to location 5.
constexpr NearMiss Strikes(int location) {
  return {false, {location, location, location, location, location, location}};
}
// Faces 1 to 6 read byFace[0] to byFace[5]; {4, 4, 4, 2, 2, 2} sends faces 1-3 to location 4 and
// faces 4-6 to location 2.
constexpr NearMiss StrikesByDie(std::array<int, 6> byFace) { return {true, byFace}; }

struct HitLocationRow {
  int modifier;
  int randomLow;  // 3d6 totals drawing this row at random; 0 when it cannot be drawn
  int randomHigh;
  NearMiss nearMiss;
  // Also heads CriticalHitText and the wound notes.
  int noteText;
  // Set only for location 1, which makes CriticalHitTextNumber read kSpecialCriticalHitTable.
  bool specialCriticalTable;
};

// Indexed by location 0 .. 22. Rows 0 to 10 split the 3d6 totals 3 .. 18 into ranges with no gap
// or overlap, so any such total finds exactly one row; rows 11 .. 22 have randomLow 0 and are
// reached only by aiming. Notes are shared: locations 8 and 9 use Note(8), and 16 to 19 use
// Note(14).
constexpr std::array<HitLocationRow, kHitLocationCount> kHitLocations{{
    {-7, 3, 4, Strikes(5), Note(0), false},
    {-5, 5, 5, Strikes(5), Note(1), true},
    {-4, 6, 6, Strikes(5), Note(2), false},
    {-4, 7, 7, Strikes(5), Note(3), false},
    {-2, 8, 8, Strikes(5), Note(4), false},
    {0, 9, 11, Strikes(5), Note(5), false},
    {-2, 12, 12, Strikes(5), Note(6), false},
    {-2, 13, 14, Strikes(5), Note(7), false},
    {-4, 15, 15, Strikes(5), Note(8), false},
    {-4, 16, 16, Strikes(5), Note(8), false},
    {-3, 17, 18, Strikes(5), Note(9), false},
    {-9, 0, 0, Strikes(1), Note(10), false},
    {-10, 0, 0, Strikes(1), Note(10), false},
    {-6, 0, 0, Strikes(1), Note(11), false},
    {-5, 0, 0, Strikes(1), Note(12), false},
    {-5, 0, 0, Strikes(5), Note(13), false},
    {-4, 0, 0, StrikesByDie({4, 4, 4, 2, 2, 2}), Note(14), false},
    {-4, 0, 0, StrikesByDie({7, 7, 7, 6, 6, 6}), Note(14), false},
    {-7, 0, 0, Strikes(15), Note(14), false},
    {-7, 0, 0, Strikes(15), Note(14), false},
    {-4, 0, 0, Strikes(5), Note(15), false},
    {-4, 0, 0, Strikes(5), Note(16), false},
    {-3, 0, 0, StrikesByDie({5, 5, 6, 6, 7, 7}), Note(17), false},
}};

// 3d6 tables are indexed by total - 3.
constexpr int kLowest3d6 = 3;
constexpr int kHighest3d6 = 18;
using DiceTable = std::array<int, kHighest3d6 - kLowest3d6 + 1>;

// Guards every table read below: a total outside 3 .. 18 reads nothing and gives 0.
constexpr bool Is3d6Total(int roll) { return roll >= kLowest3d6 && roll <= kHighest3d6; }

// Entry roll - 3 holds the text row for that total; a total of 12 reads index 9, Miss(4), and
// totals 3, 4 and 17 all give Miss(0).
constexpr DiceTable kCriticalMissTable{
    Miss(0), Miss(0), Miss(1), Miss(2), Miss(3), Miss(4), Miss(5), Miss(5),   // 3 .. 10
    Miss(5), Miss(4), Miss(6), Miss(7), Miss(8), Miss(9), Miss(0), Miss(10),  // 11 .. 18
};

// Read in place of kCriticalHitTable for a location whose row sets specialCriticalTable; totals 15
// to 18 all give HeadBlow(9).
constexpr DiceTable kSpecialCriticalHitTable{
    HeadBlow(0), HeadBlow(1), HeadBlow(1), HeadBlow(2),
    HeadBlow(3), HeadBlow(4), HeadBlow(5), HeadBlow(5),  // 3 .. 10
    HeadBlow(5), HeadBlow(6), HeadBlow(7), HeadBlow(8),
    HeadBlow(9), HeadBlow(9), HeadBlow(9), HeadBlow(9),  // 11 .. 18
};

// Which locations read a critical hit row's second text instead of its first.
enum class CriticalRowVariant : std::uint8_t { None, Location5, Locations2To4And6To9 };

// text is used unless TakesVariant matches the struck location, in which case variantText is used;
// variantText is 0 and never read when variant is None.
struct CriticalHitRow {
  int text;
  CriticalRowVariant variant;
  int variantText;
};

// Indexed by total - 3. A total of 8 gives Hit(5) at locations 2-4 and 6-9 and Hit(6) elsewhere; a
// total of 3 or 18 gives Hit(0) only at location 5.
constexpr std::array<CriticalHitRow, kHighest3d6 - kLowest3d6 + 1> kCriticalHitTable{{
    {Hit(2), CriticalRowVariant::Location5, Hit(0)},             // 3
    {Hit(1), CriticalRowVariant::None, 0},                       // 4
    {Hit(2), CriticalRowVariant::None, 0},                       // 5
    {Hit(3), CriticalRowVariant::None, 0},                       // 6
    {Hit(4), CriticalRowVariant::None, 0},                       // 7
    {Hit(6), CriticalRowVariant::Locations2To4And6To9, Hit(5)},  // 8
    {Hit(6), CriticalRowVariant::None, 0},                       // 9
    {Hit(6), CriticalRowVariant::None, 0},                       // 10
    {Hit(6), CriticalRowVariant::None, 0},                       // 11
    {Hit(6), CriticalRowVariant::Locations2To4And6To9, Hit(5)},  // 12
    {Hit(1), CriticalRowVariant::None, 0},                       // 13
    {Hit(6), CriticalRowVariant::Locations2To4And6To9, Hit(7)},  // 14
    {Hit(8), CriticalRowVariant::None, 0},                       // 15
    {Hit(3), CriticalRowVariant::None, 0},                       // 16
    {Hit(2), CriticalRowVariant::None, 0},                       // 17
    {Hit(2), CriticalRowVariant::Location5, Hit(0)},             // 18
}};

// Decides by location number alone, so an out-of-range location matches no variant and gets the
// row's first text.
bool TakesVariant(CriticalRowVariant variant, int location) {
  switch (variant) {
    case CriticalRowVariant::None:
      return false;
    case CriticalRowVariant::Location5:
      return location == 5;
    case CriticalRowVariant::Locations2To4And6To9:
      return (location >= 2 && location <= 4) || (location >= 6 && location <= 9);
  }
  return false;
}

int Lookup(const DiceTable& table, int roll) { return Is3d6Total(roll) ? table[roll - kLowest3d6] : 0; }

// Widened to 64 bits so roll - effectiveSkill cannot overflow for extreme skills; skill 12 with
// roll 13 is a miss by one.
bool IsMissByOne(int effectiveSkill, int roll) {
  return static_cast<std::int64_t>(roll) - effectiveSkill == 1;
}

}  // namespace

// A plain offset from the caption family's base, with no range check.
int LocationCaptionText(int location) { return text::kLocationCaptionBase + location; }

int LocationNoteText(int location) { return IsHitLocation(location) ? kHitLocations[location].noteText : 0; }

int LocationModifier(int location) {
  return IsHitLocation(location) ? kHitLocations[location].modifier : kNoLocationModifier;
}

// Row 15 adds 0; each row above it takes a point and each row below gives one, so row 20 gives -5
// and row 12 gives +3.
int SpeedRangeModifier(int row) { return kDefaultSpeedRangeRow - row; }

// Runs the other way from the speed/range row: row 18 gives +3 and row 12 gives -3.
int SizeModifier(int row) { return row - kDefaultSizeRow; }

// Sums the four parts; location 5 (0), speed/range row 17 (-2), size row 15 (0) and an inanimate
// target (+4) give +2. With no location, the -100 of kNoLocationModifier outweighs the rest.
int AttackModifier(int location, int speedRangeRow, int sizeRow, bool inanimate) {
  return LocationModifier(location) + SpeedRangeModifier(speedRangeRow) + SizeModifier(sizeRow) +
         (inanimate ? kInanimateBonus : 0);
}

int MissByOneLocation(DiceSource& dice, int aimed, int effectiveSkill, int roll) {
  // A die is drawn only when its face will be read, so other attacks leave the dice source
  // untouched; the face 1 passed otherwise is either ignored or reads a row whose faces are all
  // equal.
  const bool drawsDie =
      IsMissByOne(effectiveSkill, roll) && IsHitLocation(aimed) && kHitLocations[aimed].nearMiss.drawsDie;
  return MissByOneLocationOnFace(aimed, effectiveSkill, roll, drawsDie ? dice.RollDie() : 1);
}

// Checks in order: without a miss by exactly one the aim stands, even an out-of-range one; then an
// out-of-range aim or a face outside 1 .. 6 strikes location 5. Aimed 16, skill 12, roll 13 and
// face 5 read byFace[4] and strike location 2.
int MissByOneLocationOnFace(int aimed, int effectiveSkill, int roll, int face) {
  if (!IsMissByOne(effectiveSkill, roll)) return aimed;
  if (!IsHitLocation(aimed)) return kDefaultHitLocation;
  const NearMiss& nearMiss = kHitLocations[aimed].nearMiss;
  return (face >= 1 && face <= 6) ? nearMiss.byFace[face - 1] : kDefaultHitLocation;
}

// margin is skill - roll in 64 bits, negative on a miss, and fills the miss and hit texts; both
// critical-failure kinds and the critical hit show fixed texts with no number.
std::string AttackVerdictText(const TextSource& texts, int effectiveSkill, int roll, bool shifted) {
  const SuccessVerdict verdict = JudgeSuccessRoll(effectiveSkill, roll);
  const std::int64_t margin = static_cast<std::int64_t>(effectiveSkill) - roll;
  switch (verdict) {
    case SuccessVerdict::MarginCriticalFailure:
      return texts.Text(text::kAttackMarginCriticalMiss);
    case SuccessVerdict::RollCriticalFailure:
      return texts.Text(text::kAttackRollCriticalMiss);
    case SuccessVerdict::OrdinaryFailure: {
      std::string text = FormatText(texts.Text(text::kAttackMiss), {margin});
      if (shifted) text += texts.Text(text::kAttackStrikesElsewhere);
      return text;
    }
    case SuccessVerdict::OrdinarySuccess:
      return FormatText(texts.Text(text::kAttackHit), {margin});
    case SuccessVerdict::RollCriticalSuccess:
      return texts.Text(text::kAttackCriticalHit);
  }
  return {};
}

// Scans rows in order and returns the first whose range holds roll; rows with randomLow 0 are
// skipped, so only 0 .. 10 can come back. A roll of 10 falls in 9 .. 11 and gives location 5.
int RandomLocationOfRoll(int roll) {
  for (int location = 0; location < kHitLocationCount; ++location) {
    const HitLocationRow& row = kHitLocations[location];
    if (row.randomLow != 0 && roll >= row.randomLow && roll <= row.randomHigh) return location;
  }
  return -1;
}

// -1 comes only from a total outside 3 .. 18, and location 5 is then used.
int RandomHitLocation(DiceSource& dice) {
  const int location = RandomLocationOfRoll(dice.Roll3d6());
  return location >= 0 ? location : kDefaultHitLocation;
}

int CriticalMissTextNumber(int roll) { return Lookup(kCriticalMissTable, roll); }

int SpecialCriticalHitTextNumber(int roll) { return Lookup(kSpecialCriticalHitTable, roll); }

// With a total of 14, location 3 takes Hit(7) through the row's variant, location 5 takes Hit(6),
// and location 1 reads the head-blow table and gets HeadBlow(8).
int CriticalHitTextNumber(int location, int roll) {
  if (!Is3d6Total(roll)) return 0;
  if (IsHitLocation(location) && kHitLocations[location].specialCriticalTable)
    return SpecialCriticalHitTextNumber(roll);
  const CriticalHitRow& row = kCriticalHitTable[roll - kLowest3d6];
  return TakesVariant(row.variant, location) ? row.variantText : row.text;
}

TableRoll CriticalMissText(DiceSource& dice, const TextSource& texts) {
  // One 3d6 draw; the total is returned with the text so both can be shown.
  const int roll = dice.Roll3d6();
  return {roll, texts.Text(CriticalMissTextNumber(roll))};
}

TableRoll CriticalHitText(DiceSource& dice, const TextSource& texts, int location) {
  const int roll = dice.Roll3d6();
  // An out-of-range location gets "?" as its head, yet its table text still comes from
  // kCriticalHitTable through the first-text rule.
  std::string text = IsHitLocation(location) ? texts.Text(LocationNoteText(location)) : std::string("?");
  text += texts.Text(text::kCriticalHitJoin);
  text += texts.Text(CriticalHitTextNumber(location, roll));
  return {roll, std::move(text)};
}

}  // namespace tavu
