// Runs a probe program as its own process and collects what it reports.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tavu::bench {

struct ChildRun {
  std::vector<std::string> lines;  // its standard output
  long long startNs = 0;           // monotonic time just before it was started
  long peakKb = 0;                 // its peak resident memory
  int status = -1;                 // its exit status; -1 when it did not start or was killed

  // The number after "<label> " on its first line so labelled, or -1.
  long long Value(const std::string& label) const;
};

// The variables to set (or, with an empty value, to remove) in the child's environment.
using EnvironmentChanges = std::map<std::string, std::string>;

// Runs `program` with `args` in this process's environment changed as given, its
// standard error discarded, and waits for its end.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                  const EnvironmentChanges& changes);

}  // namespace tavu::bench
