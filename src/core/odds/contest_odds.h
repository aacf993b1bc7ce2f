// The odds of a contest between two skills, by the contest rules the window judges with.
#pragma once

#include <string>

namespace tavu {

class TextSource;

// Quick contest: the crown goes to the larger margin, whoever succeeded.
struct QuickContestOdds {
  double leftWins = 0;
  double rightWins = 0;
  double tie = 0;
};

// Regular contest: one round, and the winner when rounds go on until one side alone succeeds.
struct RegularContestOdds {
  double leftRound = 0;
  double rightRound = 0;
  double again = 0;
  double leftInTheEnd = 0;
  double rightInTheEnd = 0;
};

QuickContestOdds OddsOfQuickContest(int skill1, int skill2);
RegularContestOdds OddsOfRegularContest(int skill1, int skill2);
std::string QuickContestOddsText(const TextSource& texts, const QuickContestOdds& odds);
std::string RegularContestOddsText(const TextSource& texts, const RegularContestOdds& odds);

}  // namespace tavu
