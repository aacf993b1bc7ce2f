// Scripted dice: the faces a test lists, in order. Given to a rule directly, or put in
// a session's pool's place for the object's lifetime.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/engine/dice_source.h"

namespace tavu {
class Session;
}

namespace tavu::test {

class ScriptedDice final : public DiceSource {
 public:
  // Faces are returned in order; asking for more than were listed fails the test
  // and returns 1.
  explicit ScriptedDice(std::initializer_list<std::int32_t> faces);
  explicit ScriptedDice(std::vector<std::int32_t> faces);
  // The same, drawn by every roll of the session until the object goes.
  ScriptedDice(Session& session, std::initializer_list<std::int32_t> faces);
  ScriptedDice(Session& session, std::vector<std::int32_t> faces);
  ~ScriptedDice() override;

  std::int32_t RollDie() override;
  // Appends more faces.
  void Add(std::initializer_list<std::int32_t> faces);
  // Faces drawn so far, and whether every listed face was used.
  std::size_t Drawn() const { return next_; }
  bool AllDrawn() const { return next_ == faces_.size(); }

 private:
  std::vector<std::int32_t> faces_;
  std::size_t next_ = 0;
  // Gives the session its own dice back (scripted_dice_session.cpp), when one was given.
  void (*release_)(Session&) = nullptr;
  Session* session_ = nullptr;
};

// Three dice summing to the given 3d6 total (3 .. 18).
std::vector<std::int32_t> FacesFor3d6(int total);

}  // namespace tavu::test
