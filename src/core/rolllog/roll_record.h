// One row of the roll log: what a tool showed for one result, as plain texts.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/colour_settings.h"

namespace tavu {

struct RollRecord {
  std::string when;         // local date and time, "yyyy-MM-dd hh:mm:ss"
  std::string tool;         // the tool's caption text
  std::string inputs;       // what decided the result: skill, modifiers, location, dice line
  std::string roll;         // the dice as the window showed them
  std::string verdict;      // the verdict or result text
  std::string calculation;  // the calculation line, when the window shows one
  ResultCategory category = ResultCategory::Normal;  // the verdict's colour
  // A plain total (the roll and other-dice tools): its colour is no verdict, so its
  // row carries no category word.
  bool sum = false;
  std::string who = {};  // at a shared table, the name of the peer who rolled; empty for our own rows
  // The player typed the faces (its inputs say so too); a shared table tells the others.
  bool byHand = false;

  friend bool operator==(const RollRecord&, const RollRecord&) = default;
};

// The texts of a record; kRecordFields has them in the order the log shows them.
enum class RecordField { Time, Tool, Inputs, Roll, Verdict, Calculation, Who };
inline constexpr int kRecordFieldCount = 7;
inline constexpr std::array<RecordField, kRecordFieldCount> kRecordFields = {
    RecordField::Time, RecordField::Who,     RecordField::Tool,       RecordField::Inputs,
    RecordField::Roll, RecordField::Verdict, RecordField::Calculation};
// The column of a field in the log's order.
constexpr int ColumnOf(RecordField field) {
  for (int column = 0; column < kRecordFieldCount; ++column)
    if (kRecordFields[static_cast<std::size_t>(column)] == field) return column;
  return 0;
}

// The longest field the log keeps, in bytes of UTF-8: texts the windows show are far
// shorter, and longer ones are cut when a row is added.
inline constexpr std::size_t kMaxFieldBytes = 4096;
// The most characters a table cell shows of a field; its tooltip shows all of it.
inline constexpr std::size_t kMaxCellCharacters = 400;

// Cuts every field to kMaxFieldBytes, never inside a character.
void BoundFields(RollRecord& record);

// The stored text of a field; the time field is the whole date and time.
const std::string& FieldText(const RollRecord& record, RecordField field);
// The time of day of a "yyyy-MM-dd hh:mm:ss" text: what follows its last space.
std::string_view ClockTime(std::string_view when);
// The text on one line: each run of line breaks and tabs becomes one space, and
// spaces at either end go.
std::string OneLine(std::string_view text);
// A field as one cell shows it: on one line, and cut after kMaxCellCharacters
// characters with an ellipsis.
std::string CellText(std::string_view text);

}  // namespace tavu
