/*
 * Builds the roll log's column titles and CSV labels from consecutive text library entries,
 * starting at the first column text and the first category text. The column titles come as Qt
 * strings for the table and as plain strings for text output.
 */
#include "rolllog/ui/roll_log_texts.h"

#include "shell/text_library.h"
#include "shell/texts.h"

namespace tavu {

QStringList RollLogColumnTitles() {
  QStringList titles;
  for (int i = 0; i < kRecordFieldCount; ++i) titles << Text(kRollLogFirstColumnText + i);
  return titles;
}

std::array<std::string, kRecordFieldCount> PlainTextTitles() {
  std::array<std::string, kRecordFieldCount> titles;
  for (int i = 0; i < kRecordFieldCount; ++i) titles[i] = LoadText(kRollLogFirstColumnText + i);
  return titles;
}

CsvLabels SavedCsvLabels() {
  CsvLabels labels;
  // The header takes the first kCsvColumnCount column texts, read from the same start as the
  // table's column titles.
  for (int i = 0; i < kCsvColumnCount; ++i) labels.header[i] = LoadText(kRollLogFirstColumnText + i);
  for (int i = 0; i < kCategoryCount; ++i) labels.categories[i] = LoadText(kRollLogFirstCategoryText + i);
  return labels;
}

}  // namespace tavu
