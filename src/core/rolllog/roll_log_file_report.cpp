/*
 * Builds the log window's message about the roll log file. WhatHappened words the trouble found at
 * load, WhereItWent says whether the file was set aside or why not, and LogFileMessage joins these
 * with the in-use and save-failure sentences, one space between each. It returns the empty text
 * when nothing is wrong.
 */
#include "core/rolllog/roll_log_file_report.h"

#include "core/rolllog/roll_log_csv.h"
#include "core/text_ids.h"
#include "textlib/text_format.h"
#include "textlib/text_source.h"

namespace tavu {
namespace {

// FormatText takes counts as 64-bit signed values, so sizes are converted here.
std::int64_t Count(std::size_t n) { return static_cast<std::int64_t>(n); }

std::string WhatHappened(const TextSource& texts, const LogFileReport& load) {
  switch (load.trouble) {
    case LogFileTrouble::None:
      return {};
    case LogFileTrouble::Unreadable:
      return FormatText(texts.Text(text::kLogFileUnreadable), {load.path, load.reason});
    case LogFileTrouble::NotRegular:
      return FormatText(texts.Text(text::kLogFileNotRegular), {load.path});
    case LogFileTrouble::TooLarge:
      return FormatText(texts.Text(text::kLogFileTooLarge),
                        {load.path, Count(kMaxRollCsvBytes / (std::size_t{1024} * 1024))});
    case LogFileTrouble::NotARollLog:
      return FormatText(texts.Text(text::kLogFileNotARollLog), {load.path});
    case LogFileTrouble::DamagedTail:
      return FormatText(texts.Text(text::kLogFileDamaged),
                        {load.path, Count(load.damagedRow), Count(load.rowsKept)});
  }
  // Reached only for a value outside the enumerators.
  return {};
}

std::string WhereItWent(const TextSource& texts, const LogFileReport& load) {
  if (!load.setAsideAs.empty()) return FormatText(texts.Text(text::kLogFileSetAside), {load.setAsideAs});
  // An empty error means every name tried was taken, so the stock sentence stands in.
  const std::string why =
      load.setAsideError.empty() ? texts.Text(text::kLogFileNamesTaken) : load.setAsideError;
  return FormatText(texts.Text(text::kLogFileKeptInPlace), {why});
}

}  // namespace

std::string LogFileMessage(const TextSource& texts, const LogFileReport& load, const LogSaveReport& save) {
  std::string message;
  const auto add = [&message](const std::string& sentence) {
    if (!message.empty()) message += ' ';
    message += sentence;
  };
  // A file another Tavu writes is that Tavu's to set aside.
  if (load.trouble != LogFileTrouble::None)
    add(load.inUseElsewhere ? WhatHappened(texts, load)
                            : WhatHappened(texts, load) + ' ' + WhereItWent(texts, load));
  // This sentence follows the trouble's, or stands alone when there was no trouble.
  if (load.inUseElsewhere) add(FormatText(texts.Text(text::kLogFileInUseElsewhere), {load.path}));
  if (save.Failed()) add(FormatText(texts.Text(text::kLogFileSaveFailed), {save.path, save.reason}));
  return message;
}

}  // namespace tavu
