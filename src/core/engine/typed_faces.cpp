/*
 * Reads what a player typed for a roll of their own dice. Up to kMostTypedFaces dice are read
 * digit by digit as faces. More dice are read as one total, which FacesOfTotal turns into faces.
 * The first check that fails names the problem.
 */
#include "core/engine/typed_faces.h"

#include <algorithm>

namespace tavu {
namespace {

bool IsSeparator(char c) { return c == ' ' || c == ',' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A problem carries no faces; counted is set only for TooFew and TooMany.
TypedFaces Problem(TypedProblem problem, std::int32_t counted = 0) { return {{}, problem, counted}; }

// The one number of a total; a problem when the entry is anything else.
TypedFaces ReadTotal(std::string_view typed, std::int32_t dice) {
  std::int32_t total = 0;
  bool seen = false;
  bool ended = false;
  for (const char c : typed) {
    if (IsSeparator(c)) {
      // A separator ends a number only once a digit has been seen, so leading separators are
      // skipped and a second number is caught below.
      ended = seen;
      continue;
    }
    if (!IsDigit(c)) return Problem(TypedProblem::NotDigits);
    if (ended) return Problem(TypedProblem::BadTotal);  // two numbers where one total goes
    seen = true;
    // With 4 dice the cap is 25, so "999" stops at 25 and is refused without overflowing.
    total = std::min(total * 10 + (c - '0'), HighestTotal(dice) + 1);  // past the highest is refused anyway
  }
  if (total < LowestTotal(dice) || total > HighestTotal(dice)) return Problem(TypedProblem::BadTotal);
  return {FacesOfTotal(total, dice), TypedProblem::None, dice};
}

}  // namespace

std::vector<std::int32_t> FacesOfTotal(std::int32_t total, std::int32_t dice) {
  std::vector<std::int32_t> faces;
  std::int32_t left = total;
  for (std::int32_t remaining = dice; remaining > 0; --remaining) {
    // Each face leaves at least 1 for every later die. Total 9 on 4 dice gives 6, 1, 1, 1; total
    // 20 gives 6, 6, 6, 2.
    const std::int32_t face = std::clamp(left - (remaining - 1), 1, 6);
    faces.push_back(face);
    left -= face;
  }
  return faces;
}

TypedFaces ReadTypedFaces(std::string_view typed, std::int32_t dice) {
  // An over-long entry is reported as NotDigits.
  if (typed.size() > kMostTypedBytes) return Problem(TypedProblem::NotDigits);
  // An entry of nothing but separators counts as Empty, checked before the dice count.
  if (std::all_of(typed.begin(), typed.end(), IsSeparator)) return Problem(TypedProblem::Empty);
  if (dice < 1) return Problem(TypedProblem::TooMany);
  if (TakesTotal(dice)) return ReadTotal(typed, dice);
  std::vector<std::int32_t> faces;
  bool badFace = false;
  for (const char c : typed) {
    if (IsSeparator(c)) continue;
    if (!IsDigit(c)) return Problem(TypedProblem::NotDigits);
    const std::int32_t face = c - '0';
    // A bad face is only noted, so a later non-digit still reports NotDigits: "7a" is NotDigits,
    // "70" is BadFace.
    badFace = badFace || face < 1 || face > 6;
    faces.push_back(face);
  }
  // BadFace is reported before any count problem.
  if (badFace) return Problem(TypedProblem::BadFace);
  const auto counted = static_cast<std::int32_t>(faces.size());
  if (counted < dice) return Problem(TypedProblem::TooFew, counted);
  if (counted > dice) return Problem(TypedProblem::TooMany, counted);
  return {std::move(faces), TypedProblem::None, counted};
}

}  // namespace tavu
