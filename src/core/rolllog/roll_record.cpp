#include "core/rolllog/roll_record.h"

namespace tavu {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the longest start of the text that fits in `bytes` and ends on a whole
// character.
std::size_t WholeCharacters(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text.size();
  while (bytes > 0 && IsContinuationByte(text[bytes])) --bytes;
  return bytes;
}

}  // namespace

void BoundFields(RollRecord& record) {
  for (std::string* field :
       {&record.when, &record.tool, &record.inputs, &record.roll, &record.verdict, &record.calculation})
    field->resize(WholeCharacters(*field, kMaxFieldBytes));
}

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

std::string CellText(std::string_view text) {
  // Only as much of the text as the cell can show is put on one line.
  std::size_t characters = 0;
  std::size_t end = 0;
  while (end < text.size() && characters <= kMaxCellCharacters) {
    if (!IsContinuationByte(text[end])) ++characters;
    ++end;
  }
  if (characters <= kMaxCellCharacters) return OneLine(text);
  // `end` is just past the lead byte of the first character left out.
  std::string line = OneLine(text.substr(0, end - 1));
  line += "\u2026";
  return line;
}

}  // namespace tavu
