// Contests of skill: two success rolls compared, as a quick contest (by margins) or a
// regular contest (a side wins only when it alone succeeds).
#pragma once

#include <cstdint>
#include <string>

namespace tavu {

class TextSource;

enum class ContestKind { Quick, Regular };

struct ContestOutcome {
  ContestKind kind = ContestKind::Quick;
  int textNumber = 0;  // chosen by who succeeded
  std::int64_t margin1 = 0;
  std::int64_t margin2 = 0;
  bool crown1 = false;  // the winner mark over side 1
  bool crown2 = false;  // the winner mark over side 2
};

// The quick contest's crown goes to the larger margin, whoever succeeded.
ContestOutcome QuickContest(int skill1, int roll1, int skill2, int roll2);
// The regular contest's crown goes only to a side that alone succeeds.
ContestOutcome RegularContest(int skill1, int roll1, int skill2, int roll2);

// The outcome in words. A quick contest's text is filled with both margins, then the
// difference of the margins follows and, on equal margins, the tie text.
std::string ContestText(const TextSource& texts, const ContestOutcome& outcome);
// "roll1:roll2" and a line feed, which starts every shown result.
std::string ContestHeader(int roll1, int roll2);

}  // namespace tavu
