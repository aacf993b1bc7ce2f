/*
 * Builds the roll log's column titles and CSV labels from one TextSource, by turning each record
 * field into the number of its title text. The table view, plain-text output and saved CSV files
 * all get their field titles through ColumnTitleText, so the titles match across them.
 */
#include "ui/rolllog/roll_log_texts.h"

#include "core/text_ids.h"
#include "textlib/text_source.h"

namespace tavu {

int ColumnTitleText(RecordField field) {
  // The Who column borrows the table's own title. Every other field counts on from the log's first
  // title number by its enum value, so a field whose value is 3 reads kRollLogFirstColumn + 3.
  return field == RecordField::Who ? text::kTableWhoColumn
                                   : text::kRollLogFirstColumn + static_cast<int>(field);
}

QStringList RollLogColumnTitles(const TextSource& texts) {
  QStringList titles;
  for (const RecordField field : kRecordFields)
    titles << QString::fromStdString(texts.Text(ColumnTitleText(field)));
  return titles;
}

std::array<std::string, kRecordFieldCount> PlainTextTitles(const TextSource& texts) {
  std::array<std::string, kRecordFieldCount> titles;
  for (int i = 0; i < kRecordFieldCount; ++i) titles[i] = texts.Text(ColumnTitleText(kRecordFields[i]));
  return titles;
}

CsvLabels SavedCsvLabels(const TextSource& texts) {
  CsvLabels labels;
  for (std::size_t i = 0; i < kCsvFields.size(); ++i)
    labels.header[i] = texts.Text(ColumnTitleText(kCsvFields[i]));
  // Written after the loop, so these two columns get these titles whatever the loop put there.
  labels.header[kCsvCategoryColumn] = texts.Text(text::kRollLogCategoryColumn);
  labels.header[kCsvWhoColumn] = texts.Text(text::kTableWhoColumn);
  // Category words are consecutive text numbers starting at kRollLogFirstCategory.
  for (int i = 0; i < kCategoryCount; ++i) labels.categories[i] = texts.Text(text::kRollLogFirstCategory + i);
  return labels;
}

}  // namespace tavu
