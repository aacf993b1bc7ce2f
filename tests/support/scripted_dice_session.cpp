// The scripted dice put in a session's pool's place: apart from the rest, so that tests of
// the core's rules link no window.
#include "support/scripted_dice.h"
#include "ui/shell/session.h"

namespace tavu::test {

ScriptedDice::ScriptedDice(Session& session, std::initializer_list<std::int32_t> faces)
    : ScriptedDice(session, std::vector<std::int32_t>(faces)) {}

ScriptedDice::ScriptedDice(Session& session, std::vector<std::int32_t> faces)
    : faces_(std::move(faces)),
      release_([](Session& owner) { owner.SetDiceSource(nullptr); }),
      session_(&session) {
  session.SetDiceSource(this);
}

}  // namespace tavu::test
