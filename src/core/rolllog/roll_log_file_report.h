// What went wrong with the roll log's file, and the line the log window shows about it:
// what happened, where the file went and what becomes of the rows.
#pragma once

#include <cstddef>
#include <string>

namespace tavu {

class TextSource;

enum class LogFileTrouble {
  None,
  Unreadable,   // the system could not read it
  NotRegular,   // a folder, a device, a pipe, or a link to one
  TooLarge,     // larger than kMaxRollCsvBytes
  NotARollLog,  // another program's file
  DamagedTail,  // sound rows, then damage
};

// The outcome of reading the file at start.
struct LogFileReport {
  LogFileTrouble trouble = LogFileTrouble::None;
  std::string path;            // the log's file, as the user writes paths
  std::string reason;          // the system's words, for an unreadable file
  std::size_t damagedRow = 0;  // the first damaged row of a damaged file
  std::size_t rowsKept = 0;    // the sound rows read from a damaged file
  std::string setAsideAs;      // where the file was moved, empty when it stayed
  std::string setAsideError;   // why it could not be moved; empty when no name was free
  // Another Tavu writes the file: it is read, never moved nor written.
  bool inUseElsewhere = false;

  bool Troubled() const { return trouble != LogFileTrouble::None || inUseElsewhere; }
};

// The last save that failed, cleared by the next that succeeds.
struct LogSaveReport {
  std::string path;
  std::string reason;  // empty when the last save succeeded

  bool Failed() const { return !reason.empty(); }
};

// One or two sentences for each report that has something to tell, the empty text when
// neither has.
std::string LogFileMessage(const TextSource& texts, const LogFileReport& load, const LogSaveReport& save);

}  // namespace tavu
