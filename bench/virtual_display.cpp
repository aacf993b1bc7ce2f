/*
 * Starts an Xvfb server of the benchmark's own and learns the display number it picked, which
 * Name() returns as ":N"; the destructor stops the server. Start passes the pipe's write end to
 * Xvfb through -displayfd, then reads digits from the other end until a newline, end of file, or
 * 10 seconds with no byte. The spawn records pid_, which the destructor signals and reaps; a
 * failed spawn resets it to 0.
 */
#include "virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace tavu::bench {
namespace {

constexpr int kStartTimeoutMs = 10000;

}  // namespace

bool VirtualDisplay::Start() {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  // Xvfb writes the number of the display it took to this descriptor once it is ready.
  std::vector<std::string> args{
      "Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Once the parent's copy is closed, only Xvfb holds the write end, so the read loop ends at once
  // if Xvfb exits without writing.
  close(pipeFds[1]);
  if (spawned != 0) {
    pid_ = 0;
    close(pipeFds[0]);
    return false;
  }
  std::string number;
  pollfd ready{pipeFds[0], POLLIN, 0};
  char c = 0;
  while (poll(&ready, 1, kStartTimeoutMs) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeFds[0]);
  if (number.empty()) return false;
  name_ = ":" + number;
  return true;
}

VirtualDisplay::~VirtualDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace tavu::bench
