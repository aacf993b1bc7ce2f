// The roll log's text numbers, and the titles and labels built from them.
#pragma once

#include <QStringList>
#include <array>
#include <string>

#include "core/rolllog/roll_log_csv.h"

namespace tavu {

class TextSource;

inline constexpr int kRollLogText = 18000;             // menu entry and window caption
inline constexpr int kRollLogFirstColumnText = 18001;  // 18001-18006, in the order of RecordField
inline constexpr int kRollLogCategoryColumnText = 18007;
inline constexpr int kRollLogFilterHintText = 18008;
inline constexpr int kRollLogCopyText = 18009;
inline constexpr int kRollLogSaveAsText = 18010;
inline constexpr int kRollLogClearText = 18011;
inline constexpr int kRollLogClearQuestionText = 18012;  // %d rows
inline constexpr int kRollLogSaveTitleText = 18013;
inline constexpr int kRollLogCsvFilterText = 18014;
inline constexpr int kRollLogPlainFilterText = 18015;
inline constexpr int kRollLogSaveErrorText = 18016;  // %s file, %s reason
inline constexpr int kRollLogCopyHintText = 18017;
inline constexpr int kRollLogFileNameText = 18018;
inline constexpr int kRollLogFirstCategoryText = 18020;  // 18020-18024, in the order of ResultCategory

// The six column titles, in the order of RecordField.
QStringList RollLogColumnTitles(const TextSource& texts);
std::array<std::string, kRecordFieldCount> PlainTextTitles(const TextSource& texts);
// The labels of a CSV file saved by the user: the column titles and category words of
// the text library.
CsvLabels SavedCsvLabels(const TextSource& texts);

}  // namespace tavu
