/*
 * Holds the program's one roll log pointer. Start-up sets it, and LogResult adds a record through
 * it, doing nothing while it is null.
 */
#include "rolllog/ui/shared_roll_log.h"

#include "rolllog/ui/roll_log_model.h"

namespace tavu {
namespace {
RollLogModel* sharedLog = nullptr;
}  // namespace

void SetSharedRollLog(RollLogModel* model) { sharedLog = model; }
RollLogModel* SharedRollLog() { return sharedLog; }

void LogResult(const RollRecordTexts& texts) {
  if (sharedLog != nullptr) sharedLog->AddRecord(MakeRollRecord(texts));
}

}  // namespace tavu
