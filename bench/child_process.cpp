/*
 * Runs a program as a child through posix_spawn, with its standard output piped back to this
 * process and its standard error sent to /dev/null. Its environment is this process's own, changed
 * as given. The monotonic time is stamped just before the spawn, so the monotonic times the child
 * prints can be turned into durations. All output is read to end of file before wait4 collects the
 * exit status and peak resident memory. The output is then split into lines for Value to search.
 */
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

extern char** environ;

namespace tavu::bench {
namespace {

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Keeps each variable whose name is not among the changes, then adds each change that has a
// non-empty value. For example, {"A": "", "B": "2"} drops A and replaces any B with B=2.
std::vector<std::string> ChangedEnvironment(const EnvironmentChanges& changes) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable(*entry);
    if (changes.count(variable.substr(0, variable.find('='))) == 0) variables.push_back(variable);
  }
  for (const auto& [name, value] : changes)
    if (!value.empty()) variables.push_back(name + "=" + value);
  return variables;
}

// The pointers point into `texts`, which must stay alive and unresized while they are used. The
// trailing nullptr is the terminator that argv and envp need.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Only lines ending in '\n' are kept; trailing output without a final newline is dropped.
std::vector<std::string> Lines(const std::string& output) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(output.substr(start, end - start));
  return lines;
}

}  // namespace

// `rfind(prefix, 0) == 0` is a starts-with test. The space after the label keeps "frame" from
// matching "frames 5". atoll gives 0 when no digits follow.
long long ChildRun::Value(const std::string& label) const {
  const std::string prefix = label + " ";
  for (const std::string& line : lines)
    if (line.rfind(prefix, 0) == 0) return std::atoll(line.c_str() + prefix.size());
  return -1;
}

ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                  const EnvironmentChanges& changes) {
  ChildRun run;
  std::vector<std::string> argTexts{program};
  argTexts.insert(argTexts.end(), args.begin(), args.end());
  std::vector<std::string> envTexts = ChangedEnvironment(changes);
  std::vector<char*> argv = Pointers(argTexts);
  std::vector<char*> envp = Pointers(envTexts);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Inside the child, the pipe's write end becomes stdout and both original descriptors are
  // closed, so stdout is the child's only writer to the pipe.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  run.startNs = MonotonicNs();
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent must close its write end first; otherwise read would never see end of file, because
  // a writer would remain open.
  close(pipeFds[1]);
  std::string output;
  if (spawned == 0) {
    char buffer[4096];
    // Reads until end of file, when the child and its descendants have closed stdout, or until an
    // error.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
      output.append(buffer, static_cast<std::size_t>(n));
  }
  close(pipeFds[0]);
  // When the spawn failed, status stays -1 and lines stays empty.
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  // On Linux, ru_maxrss is given in kilobytes.
  wait4(pid, &status, 0, &usage);
  run.peakKb = usage.ru_maxrss;
  // A child ended by a signal reports -1, the same as one that never started.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.lines = Lines(output);
  return run;
}

}  // namespace tavu::bench
