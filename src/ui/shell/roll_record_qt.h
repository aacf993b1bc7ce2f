// A roll log row built by a window from what it has just shown.
#pragma once

#include <QDateTime>
#include <QString>

#include "core/rolllog/roll_record.h"

namespace tavu {

struct RollRecordTexts {
  QString tool;         // the tool's caption text
  QString inputs;       // what decided the result
  QString roll;         // the dice as shown
  QString verdict;      // the verdict or result text
  QString calculation;  // the calculation line, empty when the window shows none
  ResultCategory category = ResultCategory::Normal;
  bool sum = false;     // a plain total, with no verdict
  bool byHand = false;  // the player typed the faces
};

// The row for these texts, stamped with the given local time.
RollRecord MakeRollRecord(const RollRecordTexts& texts, const QDateTime& when = QDateTime::currentDateTime());

}  // namespace tavu
