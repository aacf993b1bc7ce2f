/*
 * Hands out the listed die faces in order, failing the test once they run out, and builds three
 * faces for a wanted 3d6 total.
 */
#include "support/scripted_dice.h"

#include <QTest>
#include <algorithm>

namespace tavu::test {

ScriptedDice::ScriptedDice(std::initializer_list<std::int32_t> faces)
    : ScriptedDice(std::vector<std::int32_t>(faces)) {}

ScriptedDice::ScriptedDice(std::vector<std::int32_t> faces) : faces_(std::move(faces)) {}

// Only the session constructors set both pointers, so plain scripted dice release nothing.
ScriptedDice::~ScriptedDice() {
  if (session_ != nullptr && release_ != nullptr) release_(*session_);
}

void ScriptedDice::Add(std::initializer_list<std::int32_t> faces) { faces_.insert(faces_.end(), faces); }

std::int32_t ScriptedDice::RollDie() {
  if (next_ >= faces_.size()) {
    QTest::qFail("ScriptedDice: more dice drawn than scripted", __FILE__, __LINE__);
    return 1;
  }
  return faces_[next_++];
}

std::vector<std::int32_t> FacesFor3d6(int total) {
  std::vector<std::int32_t> faces;
  int left = total;
  for (int remaining = 3; remaining > 0; --remaining) {
    // Each die leaves at least 1 for every die after it: a total of 4 gives 2, then 1, then 1, and
    // 18 gives 6, 6, 6.
    const int face = std::clamp(left - (remaining - 1), 1, 6);
    faces.push_back(face);
    left -= face;
  }
  return faces;
}

}  // namespace tavu::test
