// The running program's one roll log, reachable by every window: start-up sets it, and
// each tool window adds a row for every result it shows.
#pragma once

#include "rolllog/ui/roll_record_qt.h"

namespace tavu {

class RollLogModel;

void SetSharedRollLog(RollLogModel* model);
RollLogModel* SharedRollLog();

// Adds a row stamped now; does nothing while no log is set (a window built alone).
void LogResult(const RollRecordTexts& texts);

}  // namespace tavu
