// What the benchmark found against its goals: a missed goal, or a side that failed to
// run, makes the benchmark fail.
#pragma once

#include <cstdio>
#include <string>

namespace tavu::bench {

class Verdicts {
 public:
  // " MISSED" after a missed goal's line, nothing after a met one.
  const char* Goal(bool met) {
    if (!met) ++missed_;
    return met ? "" : " MISSED";
  }
  void Failure(const std::string& what) {
    ++failures_;
    std::printf("FAILED: %s\n", what.c_str());
  }
  // The closing line, and the exit status: 0 only when every goal was met and every side ran.
  int Close() const {
    if (missed_ == 0 && failures_ == 0) {
      std::printf("Every goal met.\n");
      return 0;
    }
    std::printf("Benchmark failed: goals missed %d, failures %d.\n", missed_, failures_);
    return 1;
  }

 private:
  int missed_ = 0;
  int failures_ = 0;
};

}  // namespace tavu::bench
