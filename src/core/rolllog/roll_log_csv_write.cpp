#include "core/rolllog/roll_log_csv.h"

namespace tavu {
namespace {

void AppendField(std::string& out, std::string_view field) {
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
void AppendLine(std::string& out, const Fields& fields) {
  bool first = true;
  for (const auto& field : fields) {
    if (!first) out += ',';
    first = false;
    AppendField(out, field);
  }
  out += "\r\n";
}

}  // namespace

const CsvLabels& StoredCsvLabels() {
  static const CsvLabels labels{{"Time", "Tool", "Inputs", "Roll", "Result", "Calculation", "Category"},
                                {"normal", "success", "critical success", "failure", "critical failure"}};
  return labels;
}

std::string WriteRollCsv(const RollLog& log, const CsvLabels& labels) {
  std::string out;
  AppendLine(out, labels.header);
  std::array<std::string_view, kCsvColumnCount> fields;
  for (const RollRecord& record : log) {
    for (int i = 0; i < kRecordFieldCount; ++i) fields[i] = FieldText(record, kRecordFields[i]);
    fields[kRecordFieldCount] =
        record.sum ? std::string_view() : labels.categories[static_cast<int>(record.category)];
    AppendLine(out, fields);
  }
  return out;
}

}  // namespace tavu
