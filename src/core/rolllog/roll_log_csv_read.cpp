/*
 * Reads the roll log's CSV in two passes over the same bytes. The first pass walks every record
 * with CsvCursor, checks the header and each row, and keeps a ring of start offsets for the last
 * keepLast sound rows. The second pass reopens a cursor at the oldest kept offset and turns only
 * those rows into RollRecords. Every row is checked before any record is built, so RecordOf may
 * take the width and category as sound.
 */
#include <algorithm>
#include <charconv>
#include <optional>

#include "core/engine/dice_expression.h"
#include "core/rolllog/roll_log_csv.h"

namespace tavu {
namespace {

// Record is one whole record read, End means no bytes are left, Bad means the problem text has
// been set.
enum class Step { Record, End, Bad };

// The fields of one record; the strings are reused from record to record.
struct CsvRow {
  std::vector<std::string> fields;
  std::size_t count = 0;

  // count marks the fields in use; the vector may hold more strings from an earlier, longer row,
  // and these are cleared and reused rather than reallocated.
  std::string& Add() {
    if (count == fields.size()) fields.emplace_back();
    std::string& field = fields[count++];
    field.clear();
    return field;
  }
};

// Walks RFC 4180 records; lines end in CR LF or LF.
class CsvCursor {
 public:
  CsvCursor(std::string_view bytes, std::size_t position) : bytes_(bytes), pos_(position) {}
  std::size_t Position() const { return pos_; }

  Step Next(CsvRow& row, std::string& problem) {
    // Only count is reset, so the strings keep their capacity from record to record.
    row.count = 0;
    // End is only seen at a record boundary, so a final line break gives End rather than an empty
    // record.
    if (pos_ >= bytes_.size()) return Step::End;
    for (;;) {
      std::string& field = row.Add();
      const bool read = pos_ < bytes_.size() && bytes_[pos_] == '"' ? ReadQuoted(field, problem)
                                                                    : ReadPlain(field, problem);
      if (!read) return Step::Bad;
      if (pos_ >= bytes_.size()) return Step::Record;  // a last line without a line break
      const char c = bytes_[pos_];
      if (c == ',') {
        ++pos_;
        continue;
      }
      if (c == '\n') {
        ++pos_;
        return Step::Record;
      }
      if (c == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') {
        pos_ += 2;
        return Step::Record;
      }
      // Reached after a closing quote followed by anything else, or at a lone CR, since ReadPlain
      // also stops at CR.
      problem = c == '\r' ? "a carriage return without a line feed" : "text after a closing quote";
      return Step::Bad;
    }
  }

 private:
  bool ReadPlain(std::string& field, std::string& problem) {
    // With no separator left, find_first_of gives npos and the min clamps it, so the field runs to
    // the end of the bytes.
    const std::size_t end = std::min(bytes_.find_first_of(",\r\n", pos_), bytes_.size());
    const std::string_view text = bytes_.substr(pos_, end - pos_);
    if (text.size() > kMaxFieldBytes) return TooLong(problem);
    if (text.find('"') != std::string_view::npos) {
      problem = "a quote inside an unquoted field";
      return false;
    }
    field.assign(text);
    pos_ = end;
    return true;
  }

  bool ReadQuoted(std::string& field, std::string& problem) {
    ++pos_;
    for (;;) {
      const std::size_t quote = bytes_.find('"', pos_);
      if (quote == std::string_view::npos) {
        problem = "a quote that is never closed";
        return false;
      }
      // The bound counts the bytes already gathered across doubled quotes, so a field made of many
      // "" pairs is caught too.
      if (field.size() + (quote - pos_) > kMaxFieldBytes) return TooLong(problem);
      field.append(bytes_.substr(pos_, quote - pos_));
      pos_ = quote + 1;
      // A doubled quote is a literal quote; a single one closes the field and leaves pos_ on what
      // follows, for Next to judge.
      if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
        field += '"';
        ++pos_;
        continue;
      }
      return true;
    }
  }

  static bool TooLong(std::string& problem) {
    problem = "a field longer than " + std::to_string(kMaxFieldBytes) + " bytes";
    return false;
  }

  std::string_view bytes_;
  std::size_t pos_;
};

// The width of the file's rows from its header: every column, or all but the last
// (who rolled) in a file saved before; 0 when the header is another.
std::size_t HeaderWidth(const CsvRow& row, const CsvLabels& labels) {
  const std::size_t width = row.count;
  // With eight labels, a header of 8 fields, or of 7 for a file saved before the Who column, is
  // compared label by label.
  if (width != labels.header.size() && width != labels.header.size() - 1) return 0;
  return std::equal(labels.header.begin(), labels.header.begin() + static_cast<std::ptrdiff_t>(width),
                    row.fields.begin())
             ? width
             : 0;
}

std::optional<ResultCategory> CategoryNamed(const std::string& word, const CsvLabels& labels) {
  if (word.empty()) return ResultCategory::Normal;  // a plain sum
  for (int i = 0; i < kCategoryCount; ++i)
    if (labels.categories[i] == word) return static_cast<ResultCategory>(i);
  return std::nullopt;
}

// Checks a data row; an empty text when it is sound.
std::string RowProblem(const CsvRow& row, const CsvLabels& labels, std::size_t width) {
  // The count is checked first, so the category column (index 6) exists when it is read.
  if (row.count != width) return std::to_string(row.count) + " fields instead of " + std::to_string(width);
  if (!CategoryNamed(row.fields[kCsvCategoryColumn], labels)) return "an unknown category";
  return {};
}

// A plain sum's colour follows from its total, which is its result.
ResultCategory SumCategory(const std::string& total) {
  // A total that is not wholly a number (empty, words, trailing characters) falls back to the
  // value 1.
  std::int64_t value = 1;
  const char* end = total.data() + total.size();
  if (std::from_chars(total.data(), end, value).ptr != end) value = 1;
  return TotalCategory(value);
}

RollRecord RecordOf(CsvRow& row, const CsvLabels& labels) {
  const bool sum = row.fields[kCsvCategoryColumn].empty();
  RollRecord record{std::move(row.fields[0]),
                    std::move(row.fields[1]),
                    std::move(row.fields[2]),
                    std::move(row.fields[3]),
                    std::move(row.fields[4]),
                    std::move(row.fields[5]),
                    *CategoryNamed(row.fields[kCsvCategoryColumn], labels),
                    sum};
  // For an empty word, CategoryNamed gave Normal only as a placeholder; a sum's category is taken
  // from its verdict, its total.
  if (sum) record.category = SumCategory(record.verdict);
  // Only an eight-column file has a who field.
  if (row.count > static_cast<std::size_t>(kCsvWhoColumn)) record.who = std::move(row.fields[kCsvWhoColumn]);
  return record;
}

}  // namespace

RollCsvRead ReadRollCsv(std::string_view bytes, std::size_t keepLast) {
  RollCsvRead result;
  const CsvLabels& labels = StoredCsvLabels();
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // The mark is dropped before the header is read, so the first label compares cleanly.
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());

  CsvCursor cursor(bytes, 0);
  CsvRow row;
  std::string problem;
  // The header must be one whole record; a Bad or End first step reads as no roll log.
  const std::size_t width = cursor.Next(row, problem) == Step::Record ? HeaderWidth(row, labels) : 0;
  if (width == 0) {
    result.problem = "the first line is not the roll log's header";
    return result;
  }
  // First pass: check the rows up to the first damaged one, remembering where the last
  // `keepLast` sound rows start.
  result.state = CsvReadState::Sound;
  std::vector<std::size_t> starts;
  std::size_t count = 0;
  for (;;) {
    const std::size_t start = cursor.Position();
    const Step step = cursor.Next(row, problem);
    if (step == Step::End) break;
    // A Bad step keeps the cursor's problem; a Record step is then checked, and a sound row leaves
    // problem empty.
    if (step == Step::Record) problem = RowProblem(row, labels, width);
    if (!problem.empty()) {
      result.state = CsvReadState::DamagedTail;
      // count is the number of sound rows before this one, so the damaged row counts from 1.
      result.damagedRow = count + 1;
      result.problem = "row " + std::to_string(count + 1) + ": " + problem;
      break;
    }
    if (keepLast > 0) {
      // The ring keeps the start of row count in slot count % keepLast once full. With keepLast 3
      // and five rows: [s0,s1,s2], then [s3,s1,s2], then [s3,s4,s2].
      if (starts.size() < keepLast)
        starts.push_back(start);
      else
        starts[count % keepLast] = start;
    }
    ++count;
  }
  // Second pass: only the rows kept are taken apart into records.
  const std::size_t kept = std::min(count, keepLast);
  result.records.reserve(kept);
  if (kept > 0) {
    // The kept rows are contiguous and end at the last sound row, so one cursor reads them in
    // order from the oldest slot; above, (5-3)%3 = 2 points at s2. With fewer rows than keepLast
    // the slot is 0.
    CsvCursor tail(bytes, starts[(count - kept) % keepLast]);
    for (std::size_t i = 0; i < kept; ++i) {
      // The step is not checked, since the first pass already found each of these rows sound.
      tail.Next(row, problem);
      result.records.push_back(RecordOf(row, labels));
    }
  }
  return result;
}

}  // namespace tavu
