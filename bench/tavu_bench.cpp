// Tavu's benchmarks. Every ratio runs its two sides in turn over many rounds and shows
// the smallest, median and largest of each; its goal is judged on the ratio of medians.
//  - RollDie against the floor of its algorithm (1152 bare generator steps);
//  - the largest dice count a line may ask for;
//  - computing the odds for one window's inputs, each window's slowest case;
//  - start-up to the end of the toolbar's first frame, and peak memory, against the
//    smallest Qt window, offscreen and under Xvfb (xcb), each in a fresh settings folder;
//  - the first opening of each tool to the end of its first frame;
//  - a long-time user's start (10,000 log rows, the log, every tool and four characters
//    open) to the end of the first frame, against the same window;
//  - the roll log on 10,000 rows: adding a row, and opening its window;
//  - loading a crafted worst-case text library of the largest size allowed, and refusing
//    larger ones;
//  - opening a 1 MB character-sheet file.
// A missed goal, or a side that fails to start, makes it exit with status 1.
// Usage: tavu_bench [--rounds N] [--only dice|odds|start-up|roll-log|library|characters]
// (21 rounds and every section by default)
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLoggingCategory>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "character_bench.h"
#include "child_process.h"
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
#include "spread.h"
#include "startup_bench.h"
#include "support/crowded_library.h"
#include "ui/shell/library_file.h"
#include "verdicts.h"
#include "virtual_display.h"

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

double Median(std::vector<double> values) { return tavu::bench::SpreadOf(std::move(values)).median; }

std::string ProgramDir() {
  char path[4096] = {};
  const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
  std::string dir(path, length > 0 ? static_cast<std::size_t>(length) : 0);
  return dir.substr(0, dir.find_last_of('/'));
}

void PrintSpread(const char* name, const tavu::bench::Spread& s, const char* unit) {
  std::printf("  %-22s %8.0f / %8.0f / %8.0f %s\n", name, s.min, s.median, s.max, unit);
}

// One RollDie against its floor, the same generator arithmetic and no-repeat draw 1152
// times inline, in batches taken in turn.
void DieCost(int rounds, tavu::bench::Verdicts& verdicts) {
  constexpr double kGoal = 1.3;
  constexpr int kBatch = 4000;
  tavu::DicePool pool;
  pool.Seed(1700000000);
  std::uint64_t state = 1700000000;
  const auto floorBatch = [&state] {
    return NanosecondsPer(kBatch, [&state] {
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
  };
  const auto dieBatch = [&pool] { return NanosecondsPer(kBatch, [&pool] { sink = pool.RollDie(); }); };
  std::vector<double> floorNs, dieNs;
  for (int round = 0; round < rounds; ++round) {
    if (round % 2 == 0) floorNs.push_back(floorBatch());
    dieNs.push_back(dieBatch());
    if (round % 2 != 0) floorNs.push_back(floorBatch());
  }
  const tavu::bench::Spread die = tavu::bench::SpreadOf(dieNs), bare = tavu::bench::SpreadOf(floorNs);
  const double ratio = die.median / bare.median;
  std::printf("RollDie against 1152 bare generator steps, %d interleaved rounds (min / median / max):\n",
              rounds);
  PrintSpread("RollDie", die, "ns");
  PrintSpread("bare generator steps", bare, "ns");
  std::printf("  ratio of medians %.2f (goal <= %.1f)%s\n", ratio, kGoal, verdicts.Goal(ratio <= kGoal));

  constexpr double kLargestGoalMs = 50;
  const std::string largest = std::to_string(tavu::kMaxDiceCount) + "d";
  std::vector<double> largestMs;
  for (int round = 0; round < rounds; ++round)
    largestMs.push_back(NanosecondsPer(1, [&] { sink = tavu::RollExpression(pool, largest).total; }) / 1e6);
  const double largestMedian = Median(largestMs);
  std::printf("Largest allowed roll (%s), median of %d: %.2f ms (goal well under %.0f ms)%s\n",
              largest.c_str(), rounds, largestMedian, kLargestGoalMs,
              verdicts.Goal(largestMedian < kLargestGoalMs));
}

// Each window's slowest odds: the contests count 46,656 outcomes, the largest line
// counts 5,001 totals and works each through the damage rule.
void OddsCost(tavu::bench::Verdicts& verdicts) {
  constexpr double kGoalMs = 0.2;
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
  std::printf("Odds for one window's inputs, slowest median of single calls: %.4f ms (goal < %.1f ms)%s\n",
              slowest, kGoalMs, verdicts.Goal(slowest < kGoalMs));
  for (const auto& [name, ms] : times) std::printf("  %-19s %.4f ms\n", name, ms);
}

void RollLog(const std::string& dir, const tavu::bench::EnvironmentChanges& offscreen,
             tavu::bench::Verdicts& verdicts) {
  constexpr double kAddGoalMs = 0.05;
  constexpr double kOpenGoalMs = 50;
  const tavu::bench::ChildRun run = tavu::bench::RunChild(dir + "/tavu_log_probe", {}, offscreen);
  std::map<std::string, std::vector<double>> ms;
  for (const std::string& line : run.lines) {
    char label[32] = {};
    long long ns = 0;
    if (std::sscanf(line.c_str(), "%31s %lld", label, &ns) == 2) ms[label].push_back(ns / 1e6);
  }
  if (run.status != 0 || ms["logopen"].empty() || ms["logaddopen"].empty()) {
    verdicts.Failure("the roll log probe did not run (exit status " + std::to_string(run.status) + ")");
    return;
  }
  const double closed = Median(ms["logadd"]), open = Median(ms["logaddopen"]),
               opening = Median(ms["logopen"]);
  std::printf(
      "Roll log of 10,000 rows, adding a row, median: window closed %.4f ms, open %.4f ms (goal < %.2f "
      "ms)%s\n",
      closed, open, kAddGoalMs, verdicts.Goal(std::max(closed, open) < kAddGoalMs));
  std::printf(
      "Roll log, opening its window on 10,000 rows to first paint, median: %.1f ms (goal < %.0f ms)%s\n",
      opening, kOpenGoalMs, verdicts.Goal(opening < kOpenGoalMs));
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

void TextLibraryLoading(const std::string& dir, tavu::bench::Verdicts& verdicts) {
  constexpr double kGoalMs = 100;
  // As at start-up, every load gets memory never touched before: without this, freed blocks
  // below 32 MiB are reused and their page faults are not counted.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  // The files too large are refused on purpose: their warnings are expected here.
  QLoggingCategory::setFilterRules(QStringLiteral("tavu.texts.warning=false"));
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
      limit >> 20, atLimit.cpuMs, atLimit.ms, overLimit.cpuMs, huge.cpuMs, kGoalMs, verdicts.Goal(met));
}

// The value after `option` on the command line, or `fallback`.
std::string OptionValue(int argc, char** argv, const std::string& option, const std::string& fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (argv[i] == option) return argv[i + 1];
  return fallback;
}

// A settings and data folder of its own, never the user's.
std::string FreshFolder(const std::string& parent, const char* name) {
  const std::string path = parent + "/" + name;
  mkdir(path.c_str(), 0700);
  return path;
}

tavu::bench::Platform OnPlatform(const std::string& name, const std::string& qpa, const std::string& display,
                                 const std::string& folder) {
  return {name,
          {{"QT_QPA_PLATFORM", qpa},
           {"DISPLAY", display},
           {"WAYLAND_DISPLAY", ""},
           {"XDG_CONFIG_HOME", folder},
           {"XDG_DATA_HOME", folder},
           {"XDG_RUNTIME_DIR", folder}}};
}

}  // namespace

constexpr const char* kUsage =
    "Usage: tavu_bench [--rounds N] [--only dice|odds|start-up|roll-log|library|characters]\n"
    "(21 rounds and every section by default)\n";
constexpr std::array<const char*, 6> kSections = {"dice",     "odds",    "start-up",
                                                  "roll-log", "library", "characters"};

// The exit status when the arguments end the run before it starts (0 when help is asked
// for, 2 for an unknown section, with the usage shown), or -1 to run.
int StatusBeforeRunning(int argc, char** argv, const std::string& only) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf("%s", kUsage);
      return 0;
    }
  }
  if (only.empty() || std::find(kSections.begin(), kSections.end(), only) != kSections.end()) return -1;
  std::fprintf(stderr, "tavu_bench: no section \"%s\"\n%s", only.c_str(), kUsage);
  return 2;
}

int main(int argc, char** argv) {
  const int rounds = std::max(3, std::atoi(OptionValue(argc, argv, "--rounds", "21").c_str()));
  const std::string only = OptionValue(argc, argv, "--only", "");
  if (const int status = StatusBeforeRunning(argc, argv, only); status >= 0) return status;
  const auto runs = [&only](const char* section) { return only.empty() || only == section; };
  char scratch[] = "/tmp/tavu-bench-XXXXXX";
  if (mkdtemp(scratch) == nullptr) return 1;
  const std::string dir = ProgramDir();
  tavu::bench::Verdicts verdicts;
  if (runs("dice")) DieCost(rounds, verdicts);
  if (runs("odds")) OddsCost(verdicts);
  const tavu::bench::Platform offscreen =
      OnPlatform("offscreen", "offscreen", "", FreshFolder(scratch, "offscreen"));
  if (runs("start-up")) {
    tavu::bench::StartupBench(dir, offscreen, rounds, verdicts);
    tavu::bench::VirtualDisplay display;
    if (display.Start())
      tavu::bench::StartupBench(dir,
                                OnPlatform("xcb (Xvfb)", "xcb", display.Name(), FreshFolder(scratch, "xcb")),
                                rounds, verdicts);
    else
      verdicts.Failure("Xvfb did not start: nothing measured on xcb");
  }
  if (runs("roll-log")) RollLog(dir, offscreen.environment, verdicts);
  if (runs("library")) TextLibraryLoading(FreshFolder(scratch, "library"), verdicts);
  if (runs("characters")) tavu::bench::CharacterReading(FreshFolder(scratch, "characters"), rounds, verdicts);
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  return verdicts.Close();
}
