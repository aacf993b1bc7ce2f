// Tavu's benchmarks, each a ratio measured in one run:
//  - RollDie against the floor of its algorithm (1152 bare generator steps);
//  - the largest dice count a line may ask for;
//  - start-up to the toolbar's first paint, and peak memory, against a minimal Qt program;
//  - opening a tool window through its button, including its roll and first paint;
//  - computing the odds for one window's inputs, each window's slowest case.
//  - the roll log on 10,000 rows: adding a row, and opening its window.
//  - loading a crafted worst-case text library of the largest size allowed, and refusing
//    larger ones (exits with status 1 when this goal is missed).
// Run on a display or with QT_QPA_PLATFORM=offscreen.
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/engine/dice_expression.h"
#include "core/engine/dice_pool.h"
#include "core/odds/attack_odds.h"
#include "core/odds/check_odds.h"
#include "core/odds/contest_odds.h"
#include "core/odds/defence_odds.h"
#include "core/odds/line_odds.h"
#include "core/odds/reaction_odds.h"
#include "core/rules/attack_rules.h"
#include "core/rules/damage_rules.h"
#include "support/crowded_library.h"
#include "ui/shell/library_file.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint64_t kMultiplier = (std::uint64_t{0x15A} << 32) | 0x4E35;
volatile std::int32_t sink = 0;

template <typename Work>
double NanosecondsPer(int repetitions, Work work) {
  const auto start = Clock::now();
  for (int i = 0; i < repetitions; ++i) work();
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / repetitions;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string ProgramDir() {
  char path[4096] = {};
  const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
  std::string dir(path, length > 0 ? static_cast<std::size_t>(length) : 0);
  return dir.substr(0, dir.find_last_of('/'));
}

struct ChildRun {
  std::vector<std::string> lines;
  long long startNs = 0;
  long peakKb = 0;
};

// Starts a program, collects its stdout lines, and its peak resident memory.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& args) {
  ChildRun run;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  run.startNs = MonotonicNanoseconds();
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) return run;
  close(pipeFds[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<std::size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  posix_spawn_file_actions_destroy(&actions);
  run.peakKb = usage.ru_maxrss;
  for (std::size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
    run.lines.push_back(output.substr(start, end - start));
  return run;
}

double PaintDelayMs(const ChildRun& run) {
  for (const std::string& line : run.lines)
    if (line.rfind("paint ", 0) == 0) return (std::atoll(line.c_str() + 6) - run.startNs) / 1e6;
  return 0;
}

void DieCost() {
  tavu::DicePool pool;
  pool.Seed(1700000000);
  constexpr int kDice = 20000;
  // The floor: the same generator arithmetic and no-repeat draw, 1152 times, inline.
  const double floorNs = NanosecondsPer(kDice, [] {
    static std::uint64_t state = 1700000000;
    std::int32_t last = 0;
    for (int i = 0; i < 1152; ++i) {
      std::int32_t r;
      do {
        state = state * kMultiplier + 1;
        r = static_cast<std::int32_t>((state >> 32) & 0x7FFFFFFF) % 24;
      } while (r == last);
      last = r;
    }
    sink = last;
  });
  const double dieNs = NanosecondsPer(kDice, [&pool] { sink = pool.RollDie(); });
  std::printf("RollDie: %.0f ns; 1152 bare generator steps: %.0f ns; ratio %.2f (goal <= 1.3)\n", dieNs,
              floorNs, dieNs / floorNs);
  const std::string largest = std::to_string(tavu::kMaxDiceCount) + "d";
  const double largestNs = NanosecondsPer(20, [&] { sink = tavu::RollExpression(pool, largest).total; });
  std::printf("Largest allowed roll (%s): %.2f ms (goal well under 50 ms)\n", largest.c_str(),
              largestNs / 1e6);
}

void StartupAndMemory(const std::string& dir) {
  std::vector<double> tavuMs, referenceMs, tavuKb, referenceKb;
  for (int i = 0; i < 15; ++i) {
    const ChildRun reference = RunChild(dir + "/tavu_reference_window", {});
    const ChildRun tavu = RunChild(dir + "/tavu_startup_probe", {});
    referenceMs.push_back(PaintDelayMs(reference));
    tavuMs.push_back(PaintDelayMs(tavu));
    referenceKb.push_back(static_cast<double>(reference.peakKb));
    tavuKb.push_back(static_cast<double>(tavu.peakKb));
  }
  const double t = Median(tavuMs), r = Median(referenceMs);
  const double m = Median(tavuKb), rm = Median(referenceKb);
  std::printf("Start to first paint: Tavu %.1f ms, minimal Qt window %.1f ms; ratio %.2f (goal <= 1.5)\n", t,
              r, r > 0 ? t / r : 0);
  std::printf("Peak memory: Tavu %.0f KB, minimal Qt window %.0f KB; ratio %.2f (goal <= 1.5)\n", m, rm,
              rm > 0 ? m / rm : 0);
}

void ToolOpening(const std::string& dir) {
  const ChildRun run = RunChild(dir + "/tavu_startup_probe", {"--tools"});
  std::map<int, std::vector<double>> perTool;
  std::vector<double> all;
  for (const std::string& line : run.lines) {
    int tool = 0;
    long long ns = 0;
    if (std::sscanf(line.c_str(), "tool %d %lld", &tool, &ns) == 2) {
      perTool[tool].push_back(ns / 1e6);
      all.push_back(ns / 1e6);
    }
  }
  std::printf("Opening a tool window (roll and first paint), median: %.2f ms (goal < 16 ms)\n", Median(all));
  static const char* names[] = {"roll",   "check",   "contest", "other",
                                "attack", "defence", "damage",  "reaction"};
  for (const auto& [tool, values] : perTool)
    if (tool >= 0 && tool < 8) std::printf("  %-9s %.2f ms\n", names[tool], Median(values));
}

// Each window's slowest odds: the contests count 46,656 outcomes, the largest line
// counts 5,001 totals and works each through the damage rule.
void OddsCost() {
  const std::string largest = std::to_string(tavu::kMaxDiceCount) + "d";
  tavu::DamageInput damage;
  damage.multiplier = tavu::kOneAndAHalf;
  damage.cap = 30;
  damage.dr = 3000;
  damage.flamingIcy = true;
  const auto keep = [](double value) { sink = static_cast<std::int32_t>(value * 1000); };
  const std::vector<std::pair<const char*, std::function<void()>>> questions = {
      {"check", [&] { keep(tavu::OddsOfCheck(12).success); }},
      {"quick contest", [&] { keep(tavu::OddsOfQuickContest(12, 14).tie); }},
      {"regular contest", [&] { keep(tavu::OddsOfRegularContest(12, 14).leftInTheEnd); }},
      {"attack", [&] { keep(tavu::OddsOfAttack(22, 8).otherLocation); }},
      {"defence",
       [&] {
         keep(tavu::OddsOfDefence({2, 10, -2, 3, 2}).success);
       }},
      {"reaction", [&] { keep(tavu::OddsOfReaction(-3)[4]); }},
      {"other dice (1000d)", [&] { keep(tavu::OddsOfExpression(largest)->mean); }},
      {"damage (1000d)", [&] { keep(tavu::OddsOfDamage(largest, damage)->meanDamage); }},
  };
  std::vector<std::pair<const char*, double>> times;
  double slowest = 0;
  for (const auto& [name, question] : questions) {
    // The median of single calls, so that other work on the machine does not count.
    std::vector<double> calls;
    for (int i = 0; i < 301; ++i) calls.push_back(NanosecondsPer(1, question));
    const double ms = Median(calls) / 1e6;
    times.emplace_back(name, ms);
    slowest = std::max(slowest, ms);
  }
  std::printf("Odds for one window's inputs, slowest: %.4f ms (goal < 0.2 ms)\n", slowest);
  for (const auto& [name, ms] : times) std::printf("  %-19s %.4f ms\n", name, ms);
}

void RollLog(const std::string& dir) {
  const ChildRun run = RunChild(dir + "/tavu_log_probe", {});
  std::map<std::string, std::vector<double>> ms;
  for (const std::string& line : run.lines) {
    char label[32] = {};
    long long ns = 0;
    if (std::sscanf(line.c_str(), "%31s %lld", label, &ns) == 2) ms[label].push_back(ns / 1e6);
  }
  std::printf(
      "Roll log of 10,000 rows, adding a row, median: window closed %.4f ms, open %.4f ms (goal < 0.05 ms)\n",
      Median(ms["logadd"]), Median(ms["logaddopen"]));
  std::printf("Roll log, opening its window on 10,000 rows to first paint, median: %.1f ms (goal < 50 ms)\n",
              Median(ms["logopen"]));
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

struct LibraryLoad {
  double ms = 0;          // wall clock
  double cpuMs = 0;       // the process's processor time: the load's own cost, whatever else runs
  bool hasTexts = false;  // tells a load from a refusal
};

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Median time of reading and indexing the library file, as start-up does.
LibraryLoad LoadLibraryFile(const std::string& path) {
  const QString file = QString::fromStdString(path);
  LibraryLoad load;
  std::vector<double> ms, cpuMs;
  for (int i = 0; i < 7; ++i) {
    const auto start = Clock::now();
    const double cpuStart = ProcessCpuMs();
    const auto library = tavu::ReadTextLibraryFile(file);
    cpuMs.push_back(ProcessCpuMs() - cpuStart);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    load.hasTexts = library != nullptr && !library->Text(0).empty();
  }
  load.ms = Median(ms);
  load.cpuMs = Median(cpuMs);
  return load;
}

// The worst case known for the reader: every section header and directory entry the format
// can count, all names sharing one crowded language directory, padded to a given size.
LibraryLoad LoadCrowdedLibrary(const std::string& dir, std::size_t size) {
  tavu::test::CrowdedLibraryShape shape;
  shape.sections = 65535;
  shape.names = 2 * 65535;
  shape.languages = 2 * 65535;
  shape.fileSize = size;
  const std::string path = dir + "/crowded.dll";
  if (!WriteFile(path, tavu::test::MakeCrowdedLibrary(shape))) return {1e9, 1e9, false};
  const LibraryLoad load = LoadLibraryFile(path);
  std::remove(path.c_str());
  return load;
}

bool TextLibraryLoading(const std::string& dir) {
  constexpr double kGoalMs = 100;
  // As at start-up, every load gets memory never touched before: without this, freed blocks
  // below 32 MiB are reused and their page faults are not counted.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  const std::size_t limit = tavu::kMaxLibraryBytes;
  const LibraryLoad atLimit = LoadCrowdedLibrary(dir, limit);
  const LibraryLoad overLimit = LoadCrowdedLibrary(dir, limit + 1);
  const LibraryLoad huge = LoadCrowdedLibrary(dir, 64 << 20);
  // Judged on processor time: on a machine shared with other work the wall clock also
  // counts the waits for a processor.
  const bool met = atLimit.hasTexts && !overLimit.hasTexts && !huge.hasTexts &&
                   std::max({atLimit.cpuMs, overLimit.cpuMs, huge.cpuMs}) < kGoalMs;
  std::printf(
      "Crafted text library (65535 sections, 131070 names on one directory of 131070 entries): "
      "%zu MiB loaded in %.1f ms of processor time (%.1f ms wall clock); a byte larger refused in "
      "%.2f ms, 64 MiB in %.2f ms (goal < %.0f ms)%s\n",
      limit >> 20, atLimit.cpuMs, atLimit.ms, overLimit.cpuMs, huge.cpuMs, kGoalMs, met ? "" : " MISSED");
  return met;
}

}  // namespace

int main() {
  char configDir[] = "/tmp/tavu-bench-XXXXXX";
  // Settings and the roll log of the probes' runs stay out of the user's own.
  if (mkdtemp(configDir) != nullptr) {
    setenv("XDG_CONFIG_HOME", configDir, 1);
    setenv("XDG_DATA_HOME", configDir, 1);
  }
  const std::string dir = ProgramDir();
  DieCost();
  OddsCost();
  StartupAndMemory(dir);
  ToolOpening(dir);
  RollLog(dir);
  const bool libraryGoalMet = TextLibraryLoading(configDir);
  return libraryGoalMet ? 0 : 1;
}
