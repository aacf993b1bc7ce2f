// Dice rolled by hand in the roll log: the mark a row of typed faces carries.
#pragma once

#include "ui/shell/roll_record_qt.h"

namespace tavu {

class Session;

// The row's texts with "by hand" after its inputs, and the row flagged so.
RollRecordTexts MarkedByHand(const Session& session, RollRecordTexts texts);

}  // namespace tavu
