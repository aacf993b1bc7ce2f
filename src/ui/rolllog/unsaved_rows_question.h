// Before Tavu ends with roll log rows that no file holds: the user saves them to a file
// of their own choice, ends without them, or stays.
#pragma once

namespace tavu {

class RollLogStore;
class TLogForm;
class TextSource;

// Whether Tavu may end now: no rows at risk (a last save tried first), or the user saved
// them with Save as… or chose to exit anyway. The question is the log window's own, so
// letters and digits type in it as in the window.
bool MayEndWithRollLog(RollLogStore& store, TLogForm& form, const TextSource& texts);

}  // namespace tavu
