#include "core/rolllog/roll_record.h"

namespace tavu {

const std::string& FieldText(const RollRecord& record, RecordField field) {
  switch (field) {
    case RecordField::Time:
      return record.when;
    case RecordField::Tool:
      return record.tool;
    case RecordField::Inputs:
      return record.inputs;
    case RecordField::Roll:
      return record.roll;
    case RecordField::Verdict:
      return record.verdict;
    case RecordField::Calculation:
      return record.calculation;
    case RecordField::Who:
      return record.who;
  }
  return record.verdict;
}

std::string_view ClockTime(std::string_view when) {
  const std::size_t space = when.find_last_of(' ');
  return space == std::string_view::npos ? when : when.substr(space + 1);
}

std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  bool gap = false;
  for (const char c : text) {
    if (c == '\r' || c == '\n' || c == '\t' || c == ' ') {
      gap = true;
      continue;
    }
    if (gap && !line.empty()) line += ' ';
    gap = false;
    line += c;
  }
  return line;
}

}  // namespace tavu
