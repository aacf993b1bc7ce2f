// Puts the roll log's model and window where the shell and the tools reach them.
#pragma once

namespace tavu {

class RollLogLink;
class RollLogModel;
class TLogForm;

// Links the model and the window (either may be null: nothing then); a default link
// unlinks them.
void LinkRollLog(RollLogLink& link, RollLogModel* model, TLogForm* form);

}  // namespace tavu
