// The roll log's text numbers, and the titles and labels built from them.
#pragma once

#include <QStringList>
#include <array>
#include <string>

#include "core/rolllog/roll_log_csv.h"

namespace tavu {

class TextSource;

// The text number of a field's column title.
int ColumnTitleText(RecordField field);
// The column titles, in the log's order (kRecordFields).
QStringList RollLogColumnTitles(const TextSource& texts);
std::array<std::string, kRecordFieldCount> PlainTextTitles(const TextSource& texts);
// The labels of a CSV file saved by the user: the column titles and category words of
// the text library.
CsvLabels SavedCsvLabels(const TextSource& texts);

}  // namespace tavu
