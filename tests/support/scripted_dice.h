// Forces the faces RollDie returns for the lifetime of the object, then restores the pool.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace tavu::test {

class ScriptedDice {
 public:
  // Faces are returned in order; asking for more than were listed fails the test
  // and returns 1.
  explicit ScriptedDice(std::initializer_list<std::int32_t> faces);
  explicit ScriptedDice(std::vector<std::int32_t> faces);
  ~ScriptedDice();
  ScriptedDice(const ScriptedDice&) = delete;
  ScriptedDice& operator=(const ScriptedDice&) = delete;

  // Appends more faces.
  void Add(std::initializer_list<std::int32_t> faces);
  // Faces drawn so far, and whether every listed face was used.
  std::size_t Drawn() const { return next_; }
  bool AllDrawn() const { return next_ == faces_.size(); }

 private:
  static std::int32_t Next(void* self);
  std::vector<std::int32_t> faces_;
  std::size_t next_ = 0;
};

// Three dice summing to the given 3d6 total (3 .. 18).
std::vector<std::int32_t> FacesFor3d6(int total);

}  // namespace tavu::test
