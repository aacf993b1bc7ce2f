/*
 * Writes the log as CSV: a header line from the labels, then one line per row with the fields, the
 * category word and who. Every cell, header included, goes through the same spreadsheet guard and
 * quoting.
 */
#include "core/rolllog/roll_log_csv.h"

namespace tavu {
namespace {

// A spreadsheet takes a cell beginning with one of these as a formula.
bool StartsLikeFormula(std::string_view field) {
  // Only the first byte decides; a field starting with a space before = is left as it is.
  return !field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos;
}

void AppendField(std::string& out, std::string_view field, CsvCells cells) {
  // safe holds the prefixed copy, and field is pointed at it; both live until the function
  // returns.
  std::string safe;
  if (cells == CsvCells::SpreadsheetSafe && StartsLikeFormula(field)) {
    safe = '\'';
    safe += field;
    field = safe;
  }
  // The apostrophe is added before this check, so a prefixed field is still quoted when it holds a
  // comma, a quote or a line break.
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

template <typename Fields>
void AppendLine(std::string& out, const Fields& fields, CsvCells cells) {
  bool first = true;
  for (const auto& field : fields) {
    if (!first) out += ',';
    first = false;
    AppendField(out, field, cells);
  }
  out += "\r\n";
}

}  // namespace

const CsvLabels& StoredCsvLabels() {
  static const CsvLabels labels{
      {"Time", "Tool", "Inputs", "Roll", "Result", "Calculation", "Category", "Who"},
      {"normal", "success", "critical success", "failure", "critical failure"}};
  return labels;
}

std::string WriteRollCsv(const RollLog& log, const CsvLabels& labels, CsvCells cells) {
  std::string out;
  AppendLine(out, labels.header, cells);
  // The views point into the record and the labels and are used before the next row; every slot is
  // overwritten on each row.
  std::array<std::string_view, kCsvColumnCount> fields;
  for (const RollRecord& record : log) {
    for (std::size_t i = 0; i < kCsvFields.size(); ++i) fields[i] = FieldText(record, kCsvFields[i]);
    fields[kCsvCategoryColumn] =
        record.sum ? std::string_view() : labels.categories[static_cast<int>(record.category)];
    fields[kCsvWhoColumn] = record.who;
    AppendLine(out, fields, cells);
  }
  return out;
}

}  // namespace tavu
