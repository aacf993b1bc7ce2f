#include "core/rules/attack_rules.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/engine/dice_source.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"
#include "core/rules/success_rules.h"

namespace tavu {
namespace {

// Where a miss by exactly 1 lands: one fixed location, or one die choosing by its face.
struct NearMiss {
  bool drawsDie;
  std::array<int, 6> byFace;
};

constexpr NearMiss Strikes(int location) {
  return {false, {location, location, location, location, location, location}};
}
constexpr NearMiss StrikesByDie(std::array<int, 6> byFace) { return {true, byFace}; }

struct HitLocationRow {
  int modifier;
  int randomLow;   // 3d6 totals drawing this row at random; 0 when it cannot be drawn
  int randomHigh;
  NearMiss nearMiss;
  int noteText;
  bool specialCriticalTable;
};

constexpr std::array<HitLocationRow, kHitLocationCount> kHitLocations{{
    {-7, 3, 4, Strikes(5), 10800, false},
    {-5, 5, 5, Strikes(5), 10801, true},
    {-4, 6, 6, Strikes(5), 10802, false},
    {-4, 7, 7, Strikes(5), 10803, false},
    {-2, 8, 8, Strikes(5), 10804, false},
    {0, 9, 11, Strikes(5), 10805, false},
    {-2, 12, 12, Strikes(5), 10806, false},
    {-2, 13, 14, Strikes(5), 10807, false},
    {-4, 15, 15, Strikes(5), 10808, false},
    {-4, 16, 16, Strikes(5), 10808, false},
    {-3, 17, 18, Strikes(5), 10809, false},
    {-9, 0, 0, Strikes(1), 10810, false},
    {-10, 0, 0, Strikes(1), 10810, false},
    {-6, 0, 0, Strikes(1), 10811, false},
    {-5, 0, 0, Strikes(1), 10812, false},
    {-5, 0, 0, Strikes(5), 10813, false},
    {-4, 0, 0, StrikesByDie({4, 4, 4, 2, 2, 2}), 10814, false},
    {-4, 0, 0, StrikesByDie({7, 7, 7, 6, 6, 6}), 10814, false},
    {-7, 0, 0, Strikes(15), 10814, false},
    {-7, 0, 0, Strikes(15), 10814, false},
    {-4, 0, 0, Strikes(5), 10815, false},
    {-4, 0, 0, Strikes(5), 10816, false},
    {-3, 0, 0, StrikesByDie({5, 5, 6, 6, 7, 7}), 10817, false},
}};

// 3d6 tables are indexed by total - 3.
constexpr int kLowest3d6 = 3;
constexpr int kHighest3d6 = 18;
using DiceTable = std::array<int, kHighest3d6 - kLowest3d6 + 1>;

constexpr bool Is3d6Total(int roll) { return roll >= kLowest3d6 && roll <= kHighest3d6; }

constexpr DiceTable kCriticalMissTable{
    10700, 10700, 10701, 10702, 10703, 10704, 10705, 10705,  // 3 .. 10
    10705, 10704, 10706, 10707, 10708, 10709, 10700, 10710,  // 11 .. 18
};

constexpr DiceTable kSpecialCriticalHitTable{
    10900, 10901, 10901, 10902, 10903, 10904, 10905, 10905,  // 3 .. 10
    10905, 10906, 10907, 10908, 10909, 10909, 10909, 10909,  // 11 .. 18
};

// Which locations read a critical hit row's second text instead of its first.
enum class CriticalRowVariant : std::uint8_t { None, Location5, Locations2To4And6To9 };

struct CriticalHitRow {
  int text;
  CriticalRowVariant variant;
  int variantText;
};

constexpr std::array<CriticalHitRow, kHighest3d6 - kLowest3d6 + 1> kCriticalHitTable{{
    {11002, CriticalRowVariant::Location5, 11000},             // 3
    {11001, CriticalRowVariant::None, 0},                      // 4
    {11002, CriticalRowVariant::None, 0},                      // 5
    {11003, CriticalRowVariant::None, 0},                      // 6
    {11004, CriticalRowVariant::None, 0},                      // 7
    {11006, CriticalRowVariant::Locations2To4And6To9, 11005},  // 8
    {11006, CriticalRowVariant::None, 0},                      // 9
    {11006, CriticalRowVariant::None, 0},                      // 10
    {11006, CriticalRowVariant::None, 0},                      // 11
    {11006, CriticalRowVariant::Locations2To4And6To9, 11005},  // 12
    {11001, CriticalRowVariant::None, 0},                      // 13
    {11006, CriticalRowVariant::Locations2To4And6To9, 11007},  // 14
    {11008, CriticalRowVariant::None, 0},                      // 15
    {11003, CriticalRowVariant::None, 0},                      // 16
    {11002, CriticalRowVariant::None, 0},                      // 17
    {11002, CriticalRowVariant::Location5, 11000},             // 18
}};

bool TakesVariant(CriticalRowVariant variant, int location) {
  switch (variant) {
    case CriticalRowVariant::None: return false;
    case CriticalRowVariant::Location5: return location == 5;
    case CriticalRowVariant::Locations2To4And6To9:
      return (location >= 2 && location <= 4) || (location >= 6 && location <= 9);
  }
  return false;
}

int Lookup(const DiceTable& table, int roll) { return Is3d6Total(roll) ? table[roll - kLowest3d6] : 0; }

constexpr int kCriticalHitJoinText = 10301;
constexpr int kFailureText = 10602;
constexpr int kShiftedText = 10603;
constexpr int kSuccessText = 10604;

bool IsMissByOne(int effectiveSkill, int roll) {
  return static_cast<std::int64_t>(roll) - effectiveSkill == 1;
}

}  // namespace

int LocationCaptionText(int location) { return kLocationCaptionTextBase + location; }

int LocationNoteText(int location) { return IsHitLocation(location) ? kHitLocations[location].noteText : 0; }

int LocationModifier(int location) {
  return IsHitLocation(location) ? kHitLocations[location].modifier : kNoLocationModifier;
}

int SpeedRangeModifier(int row) { return kDefaultSpeedRangeRow - row; }

int SizeModifier(int row) { return row - kDefaultSizeRow; }

int AttackModifier(int location, int speedRangeRow, int sizeRow, bool inanimate) {
  return LocationModifier(location) + SpeedRangeModifier(speedRangeRow) + SizeModifier(sizeRow) +
         (inanimate ? kInanimateBonus : 0);
}

int MissByOneLocation(DiceSource& dice, int aimed, int effectiveSkill, int roll) {
  const bool drawsDie =
      IsMissByOne(effectiveSkill, roll) && IsHitLocation(aimed) && kHitLocations[aimed].nearMiss.drawsDie;
  return MissByOneLocationOnFace(aimed, effectiveSkill, roll, drawsDie ? dice.RollDie() : 1);
}

int MissByOneLocationOnFace(int aimed, int effectiveSkill, int roll, int face) {
  if (!IsMissByOne(effectiveSkill, roll)) return aimed;
  if (!IsHitLocation(aimed)) return kDefaultHitLocation;
  const NearMiss& nearMiss = kHitLocations[aimed].nearMiss;
  return (face >= 1 && face <= 6) ? nearMiss.byFace[face - 1] : kDefaultHitLocation;
}

std::string AttackVerdictText(const TextSource& texts, int effectiveSkill, int roll, bool shifted) {
  const SuccessVerdict verdict = JudgeSuccessRoll(effectiveSkill, roll);
  const std::int64_t margin = static_cast<std::int64_t>(effectiveSkill) - roll;
  switch (verdict) {
    case SuccessVerdict::MarginCriticalFailure: return texts.Text(10600);
    case SuccessVerdict::RollCriticalFailure: return texts.Text(10601);
    case SuccessVerdict::OrdinaryFailure: {
      std::string text = FormatText(texts.Text(kFailureText), {margin});
      if (shifted) text += texts.Text(kShiftedText);
      return text;
    }
    case SuccessVerdict::OrdinarySuccess: return FormatText(texts.Text(kSuccessText), {margin});
    case SuccessVerdict::RollCriticalSuccess: return texts.Text(10605);
  }
  return {};
}

int RandomLocationOfRoll(int roll) {
  for (int location = 0; location < kHitLocationCount; ++location) {
    const HitLocationRow& row = kHitLocations[location];
    if (row.randomLow != 0 && roll >= row.randomLow && roll <= row.randomHigh) return location;
  }
  return -1;
}

int RandomHitLocation(DiceSource& dice) {
  const int location = RandomLocationOfRoll(dice.Roll3d6());
  return location >= 0 ? location : kDefaultHitLocation;
}

int CriticalMissTextNumber(int roll) { return Lookup(kCriticalMissTable, roll); }

int SpecialCriticalHitTextNumber(int roll) { return Lookup(kSpecialCriticalHitTable, roll); }

int CriticalHitTextNumber(int location, int roll) {
  if (!Is3d6Total(roll)) return 0;
  if (IsHitLocation(location) && kHitLocations[location].specialCriticalTable) return SpecialCriticalHitTextNumber(roll);
  const CriticalHitRow& row = kCriticalHitTable[roll - kLowest3d6];
  return TakesVariant(row.variant, location) ? row.variantText : row.text;
}

TableRoll CriticalMissText(DiceSource& dice, const TextSource& texts) {
  const int roll = dice.Roll3d6();
  return {roll, texts.Text(CriticalMissTextNumber(roll))};
}

TableRoll CriticalHitText(DiceSource& dice, const TextSource& texts, int location) {
  const int roll = dice.Roll3d6();
  std::string text = IsHitLocation(location) ? texts.Text(LocationNoteText(location)) : std::string("?");
  text += texts.Text(kCriticalHitJoinText);
  text += texts.Text(CriticalHitTextNumber(location, roll));
  return {roll, std::move(text)};
}

}  // namespace tavu
