#include "ui/rolllog/roll_log_texts.h"

#include "core/text_ids.h"
#include "textlib/text_source.h"

namespace tavu {

QStringList RollLogColumnTitles(const TextSource& texts) {
  QStringList titles;
  for (int i = 0; i < kRecordFieldCount; ++i)
    titles << QString::fromStdString(texts.Text(text::kRollLogFirstColumn + i));
  return titles;
}

std::array<std::string, kRecordFieldCount> PlainTextTitles(const TextSource& texts) {
  std::array<std::string, kRecordFieldCount> titles;
  for (int i = 0; i < kRecordFieldCount; ++i) titles[i] = texts.Text(text::kRollLogFirstColumn + i);
  return titles;
}

CsvLabels SavedCsvLabels(const TextSource& texts) {
  CsvLabels labels;
  for (int i = 0; i < kCsvColumnCount; ++i) labels.header[i] = texts.Text(text::kRollLogFirstColumn + i);
  for (int i = 0; i < kCategoryCount; ++i) labels.categories[i] = texts.Text(text::kRollLogFirstCategory + i);
  return labels;
}

}  // namespace tavu
