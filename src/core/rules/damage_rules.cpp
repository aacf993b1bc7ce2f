/*
 * Turns one hit into numbers and notes: CalculateDamageFigures subtracts DR and applies the
 * multiplier, the flaming/icy bonus and the cap, CalculateDamage adds a one-line account, and
 * WoundNotes builds the text from the location note, knockback, excess and wound effects.
 * kWoundMultiplier and kWoundCap are indexed by location and damage type and read through Entry,
 * which gives 0 outside them. Wound effects come from a per-location switch whose rules may roll
 * 3d6 against HT on the caller's DiceSource, so the order of the rolls fixes which drawn total
 * each test uses.
 */
#include "core/rules/damage_rules.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/engine/dice_source.h"
#include "core/rules/attack_rules.h"
#include "core/rules/success_rules.h"
#include "core/text_ids.h"
#include "textlib/text_source.h"

namespace tavu {
namespace {

using WoundRow = std::array<int, kDamageTypeCount>;
using WoundTable = std::array<WoundRow, 23>;
// Ties the row count to the number of hit locations, so a location added without a row fails to
// compile.
static_assert(std::tuple_size_v<WoundTable> == kHitLocationCount);

// Short name for the -1 marker, which CalculateDamageFigures reads as x1.5 rather than as a
// factor.
constexpr int X15 = kOneAndAHalf;

// Factor per location (row) and damage type (column); X15 is x1.5.
constexpr WoundTable kWoundMultiplier = {{
    {4, 4, 4, 4, 4},    // 0
    {X15, 2, 1, 1, 1},  // 1
    {X15, 1, 1, 1, 1},  // 2
    {X15, 1, 1, 1, 1},  // 3
    {X15, 1, 1, 1, 1},  // 4
    {X15, 2, 1, 1, 1},  // 5
    {X15, 1, 1, 1, 1},  // 6
    {X15, 1, 1, 1, 1},  // 7
    {X15, 1, 1, 1, 1},  // 8
    {X15, 1, 1, 1, 1},  // 9
    {1, 3, 1, 3, 3},    // 10
    {X15, 2, 1, 1, 1},  // 11
    {X15, 2, 1, 1, 1},  // 12
    {X15, 2, 1, 1, 1},  // 13
    {X15, 2, 1, 1, 1},  // 14
    {2, 2, X15, 2, 2},  // 15
    {2, 0, 0, 0, 0},    // 16
    {2, 0, 0, 0, 0},    // 17
    {3, 0, 0, 0, 0},    // 18
    {3, 0, 0, 0, 0},    // 19
    {1, 3, 1, 3, 3},    // 20
    {1, 3, X15, 3, 1},  // 21
    {X15, 2, 1, 1, 1},  // 22
}};

// Cap per location and type: k > 0 caps at HT x k, k < 0 at HT div -k, 0 is no cap.
constexpr WoundTable kWoundCap = {{
    {0, 0, 0, 0, 0},       // 0
    {0, 3, 0, 3, 6},       // 1
    {-2, -2, -2, -2, -2},  // 2
    {-3, -3, -3, -3, -3},  // 3
    {-2, -2, -2, -2, -2},  // 4
    {0, 1, 0, 1, 2},       // 5
    {-2, -2, -2, -2, -2},  // 6
    {-2, -2, -2, -2, -2},  // 7
    {-3, -3, -3, -3, -3},  // 8
    {-3, -3, -3, -3, -3},  // 9
    {0, 3, 0, 3, 6},       // 10
    {0, 3, 0, 3, 6},       // 11
    {0, 3, 0, 3, 6},       // 12
    {0, 3, 0, 3, 6},       // 13
    {0, 3, 0, 3, 6},       // 14
    {0, 3, 0, 3, 6},       // 15
    {3, 0, 0, 0, 0},       // 16
    {3, 0, 0, 0, 0},       // 17
    {3, 0, 0, 0, 0},       // 18
    {3, 0, 0, 0, 0},       // 19
    {0, 3, 0, 3, 6},       // 20
    {0, 3, 0, 3, 6},       // 21
    {0, 1, 0, 1, 2},       // 22
}};

// Knockback is total / 8 for damage types 0 and 2 once total reaches 8; a total of 17 gives 2.
constexpr int kKnockbackStep = 8;

// Wound effect n (6 .. 14) is text kWoundEffectBase + n; each stands alone.
constexpr int Wound(int n) { return text::kWoundEffectBase + n; }

bool InTables(int location, int type) {
  return IsHitLocation(location) && type >= 0 && type < kDamageTypeCount;
}

// An out-of-range location or type reads 0, meaning factor 0 or no cap to callers.
int Entry(const WoundTable& table, int location, int type) {
  return InTables(location, type) ? table[static_cast<std::size_t>(location)][static_cast<std::size_t>(type)]
                                  : 0;
}

// Keeps derived numbers far from the integer limits; no real hit comes near.
constexpr std::int64_t kDamageLimit = std::int64_t{1} << 40;
// Clamping to ±2^40 keeps rolled - dr and the later x3 or x1.5 far inside 64 bits.
std::int64_t Bounded(std::int64_t value) { return std::clamp(value, -kDamageLimit, kDamageLimit); }

// The facts one location's wound rule reads.
struct Hit {
  // Held by reference: a Hit lives only for one WoundEffects call and draws from the caller's
  // source.
  DiceSource& dice;
  int type;
  std::int64_t total;
  std::int64_t ht;

  // roll(t) of the wound rules: true when the HT roll against t fails.
  bool Roll(std::int64_t target) const {
    // The 64-bit target is narrowed to int range before judging.
    return HTRollFails(dice, static_cast<int>(std::clamp<std::int64_t>(target, INT32_MIN, INT32_MAX)));
  }
  // The follow-up rolls that grow harder with the damage, but never below 3.
  bool FallRollFails(std::int64_t target) const { return Roll(std::max<std::int64_t>(3, target)); }
};

using Effects = std::vector<int>;

// A failed first HT roll ends the rule; otherwise three independent rolls follow.
void Location13Rule(const Hit& hit, Effects& effects) {
  // A failed first roll returns at once and draws no more dice; otherwise HT 10 and total 4 roll
  // against 9, 14 and max(3, 5) = 5.
  if (hit.Roll(hit.ht)) return effects.push_back(Wound(6));
  if (hit.Roll(hit.ht - 1)) effects.push_back(Wound(7));
  if (hit.Roll(hit.ht + 4)) effects.push_back(Wound(10));
  if (hit.FallRollFails(hit.ht - 1 - hit.total)) effects.push_back(Wound(11));
}

// One of two effects by the damage, then the crushing type's own roll.
void Location15Rule(const Hit& hit, Effects& effects) {
  // The HT roll is drawn only for type 0 with total above HT; if it does not fail, the else branch
  // can still add Wound(7) when total exceeds HT / 3.
  if (hit.type == 0 && hit.total > hit.ht && hit.Roll(hit.ht))
    effects.push_back(Wound(12));
  else if (hit.total > hit.ht / 3)
    effects.push_back(Wound(7));
  // A second, separate roll, drawn only for type 2 above HT / 3.
  if (hit.type == 2 && hit.total > hit.ht / 3 && hit.Roll(hit.ht)) effects.push_back(Wound(13));
}

void Location22Rule(const Hit& hit, Effects& effects) {
  // With HT 10 and total 4, a passed first roll leads to targets max(3, 6) = 6, 11 and max(3, 2) =
  // 3.
  if (hit.Roll(hit.ht)) return effects.push_back(Wound(6));
  if (hit.FallRollFails(hit.ht - hit.total)) effects.push_back(Wound(7));
  if (hit.FallRollFails(hit.ht - hit.total + 5)) effects.push_back(Wound(10));
  if (hit.FallRollFails(hit.ht - 2 * hit.total)) effects.push_back(Wound(11));
}

void WoundEffects(int location, const Hit& hit, Effects& effects) {
  switch (location) {
    case 0: {
      // The HT roll is drawn before the damage test, so location 0 always uses one roll even when
      // total > HT / 2 decides alone. With HT 11, total 5 and a passed roll, 5 is not above 5 but
      // is above 3, giving Wound(7).
      const bool failed = hit.Roll(hit.ht);
      if (failed || hit.total > hit.ht / 2)
        effects.push_back(Wound(6));
      else if (hit.total > hit.ht / 3)
        effects.push_back(Wound(7));
      return;
    }
    case 1:
      if (hit.Roll(hit.ht)) effects.push_back(Wound(6));
      return;
    case 2:
    case 4:
    case 6:
    case 7:
      // Integer halves and thirds: with HT 11 a total of 6 passes HT / 2 = 5.
      if (hit.total > hit.ht / 2) effects.push_back(Wound(8));
      return;
    case 3:
    case 8:
    case 9:
      if (hit.total > hit.ht / 3) effects.push_back(Wound(8));
      return;
    case 10:
    case 21:
      // Only type 2 rolls here; other types draw no dice.
      if (hit.type == 2 && hit.Roll(hit.ht)) effects.push_back(Wound(6));
      return;
    case 11:
    case 12:
      // A fixed threshold, not tied to HT: totals of 3 and more add Wound(9).
      if (hit.total > 2) effects.push_back(Wound(9));
      return;
    case 13:
      return Location13Rule(hit, effects);
    case 14:
      if (hit.Roll(hit.ht)) return effects.push_back(Wound(6));
      // The target is at most HT - 2 and falls further as total grows past 2, never below 3; HT 10
      // and total 5 roll against 5.
      if (hit.FallRollFails(std::min(hit.ht - 2, hit.ht - hit.total))) effects.push_back(Wound(7));
      return;
    case 15:
      return Location15Rule(hit, effects);
    case 20:
      // Checked before rolling, so the HT roll is drawn only for types 1 and 3 at three times HT
      // or more.
      if ((hit.type == 1 || hit.type == 3) && hit.total >= 3 * hit.ht && hit.Roll(hit.ht))
        effects.push_back(Wound(14));
      return;
    case 22:
      return Location22Rule(hit, effects);
    default:
      return;  // 5 and 16 .. 19 have no wound effect
  }
}

}  // namespace

int LocationMultiplier(int location, int type) { return Entry(kWoundMultiplier, location, type); }

// With HT 10, location 3 (k -3) caps at 10 / 3 = 3 and location 1 type 1 (k 3) at 30; the product
// is clamped into int range.
int LocationCap(int location, int type, int ht) {
  const int k = Entry(kWoundCap, location, type);
  if (k > 0) return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{ht} * k, INT32_MIN, INT32_MAX));
  if (k < 0) return ht / -k;
  return 0;
}

// Draws exactly one 3d6 total per call.
bool HTRollFails(DiceSource& dice, int target) {
  return !IsSuccess(JudgeSuccessRoll(target, dice.Roll3d6()));
}

std::vector<int> WoundEffectTexts(DiceSource& dice, int location, int type, std::int64_t total, int ht) {
  Effects effects;
  // A negative total or unknown location returns nothing and draws no dice; total is clamped
  // before the rules read it.
  if (total >= 0 && IsHitLocation(location))
    WoundEffects(location, Hit{dice, type, Bounded(total), ht}, effects);
  return effects;
}

std::string WoundNotes(DiceSource& dice, const TextSource& texts, int location, int type, std::int64_t total,
                       std::int64_t excess, int ht) {
  // An unknown location gives "?" alone unless total is negative, when "?" still heads any excess
  // note.
  if (!IsHitLocation(location) && total >= 0) return "?";
  std::string notes = IsHitLocation(location) ? texts.Text(LocationNoteText(location)) : std::string("?");
  if (total >= kKnockbackStep && (type == 0 || type == 2))
    notes += texts.Text(text::kKnockback) + std::to_string(total / kKnockbackStep);
  if (excess > 0) notes += texts.Text(text::kExcessDamage) + std::to_string(excess);
  // Effects come last and draw their HT rolls only after the text before them is built.
  for (const int text : WoundEffectTexts(dice, location, type, total, ht)) notes += texts.Text(text);
  return notes;
}

DamageFigures CalculateDamageFigures(const DamageInput& input) {
  DamageFigures result;
  // p is the damage through DR; only a negative p marks CriticalFailure, and a p of 0 or less
  // skips multiplier, bonus and cap.
  std::int64_t p = Bounded(input.rolled) - Bounded(input.dr);
  result.category = p < 0 ? ResultCategory::CriticalFailure : ResultCategory::Normal;
  if (p > 0) {
    // x1.5 truncates: p = 5 gives 7. Rolled 12, DR 4, x1.5, flaming and cap 10 go 8, 12, 14, then
    // damage 10 with excess 4.
    p = input.multiplier == kOneAndAHalf ? 3 * p / 2 : p * input.multiplier;
    if (input.flamingIcy) p += 2;
    if (input.cap > 0 && p > input.cap) {
      result.excess = p - input.cap;
      p = input.cap;
    }
  }
  result.damage = p;
  // total keeps the capped-off part, so the wound notes judge the full 14 in that example; when p
  // is not positive, total is p itself.
  result.total = p + result.excess;
  return result;
}

DamageCalculation CalculateDamage(const DamageInput& input) {
  const DamageFigures figures = CalculateDamageFigures(input);
  const std::int64_t rolled = Bounded(input.rolled);
  const std::int64_t dr = Bounded(input.dr);
  const bool through = rolled - dr > 0;
  // The line starts with a space; with DR 0 or less only the roll is shown.
  std::string line = " ";
  if (dr <= 0)
    line += std::to_string(rolled);
  else if (through)
    line += "(" + std::to_string(rolled) + " - " + std::to_string(dr) + ")";
  else
    line += std::to_string(rolled) + " - " + std::to_string(dr);
  if (through) {
    line +=
        " x " + (input.multiplier == kOneAndAHalf ? std::string("1.5") : std::to_string(input.multiplier));
    if (input.flamingIcy) line += " + 2";
  }
  line += " = " + std::to_string(figures.damage);
  if (figures.excess > 0) line += " + " + std::to_string(figures.excess);
  return {figures.damage, figures.excess, figures.total, figures.category, std::move(line)};
}

}  // namespace tavu
