/*
 * Turns a window's QString texts into a log row of std::strings, stamped with a time.
 */
#include "ui/shell/roll_record_qt.h"

namespace tavu {

RollRecord MakeRollRecord(const RollRecordTexts& texts, const QDateTime& when) {
  // The time is turned into local time before it is formatted, so a time passed in UTC is stamped
  // as the user's clock shows it.
  return RollRecord{when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString(),
                    texts.tool.toStdString(),
                    texts.inputs.toStdString(),
                    texts.roll.toStdString(),
                    texts.verdict.toStdString(),
                    texts.calculation.toStdString(),
                    texts.category,
                    texts.sum,
                    {},
                    texts.byHand};
}

}  // namespace tavu
