/*
 * Runs the benchmark's probe programs as child processes on one platform and compares Tavu with a
 * minimal Qt window. It measures time to the end of the first frame, peak memory, the extra shared
 * libraries, the first opening of each tool, and a long-time user's start. Each result comes from
 * labelled lines the child prints ("frame", "ready", "tool", "library"). Time goals are checked on
 * ratios or maxima of medians through Verdicts. Only a successful first comparison lets the other
 * sections run, and a failed child ends its section with a recorded failure.
 */
#include "startup_bench.h"

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <set>
#include <vector>

#include "spread.h"
#include "verdicts.h"

namespace tavu::bench {
namespace {

// Tavu's median may be at most 1.2 times the reference's. For example, 120 ms against 100 ms gives
// a ratio of 1.20 and passes.
constexpr double kStartupGoal = 1.2;
// Peak memory medians may differ by a ratio of at most 1.25. For example, 125,000 KB against
// 100,000 KB passes.
constexpr double kMemoryGoal = 1.25;
// The slowest tool's median must be below 8 ms.
constexpr double kToolGoalMs = 8;
// The position of each name is the index passed as --tool, so this order must match the probe's
// toolbar order.
constexpr std::array<const char*, 8> kToolNames = {"roll",   "check",   "contest", "other",
                                                   "attack", "defence", "damage",  "reaction"};

// One program with its samples: frameMs and readyMs in milliseconds since its spawn, and peakKb
// stored as doubles so SpreadOf can take them.
struct Side {
  const char* name;
  std::string program;
  std::vector<double> frameMs, readyMs, peakKb;
};

// Subtracts the spawn stamp from the child's printed monotonic time, which uses the same clock.
// For example, 1,250,000,000 minus 1,200,000,000 gives 50 ms. A missing label gives -1.
double MsSinceStart(const ChildRun& run, const char* label) {
  const long long at = run.Value(label);
  return at < 0 ? -1 : static_cast<double>(at - run.startNs) / 1e6;
}

// One run of a side; false (with the failure reported) when it did not start and draw.
bool RunSide(Side& side, const Platform& platform, const std::vector<std::string>& args, Verdicts& verdicts,
             bool measured) {
  const ChildRun run = RunChild(side.program, args, platform.environment);
  const double frame = MsSinceStart(run, "frame");
  // A non-zero exit status and a missing frame line are both reported as a failure to start.
  if (run.status != 0 || frame < 0) {
    verdicts.Failure(std::string(side.name) + " did not start on " + platform.name + " (exit status " +
                     std::to_string(run.status) + (frame < 0 ? ", no frame drawn)" : ")"));
    return false;
  }
  // Unmeasured runs only check that the program started and drew.
  if (!measured) return true;
  side.frameMs.push_back(frame);
  side.peakKb.push_back(static_cast<double>(run.peakKb));
  const double ready = MsSinceStart(run, "ready");
  // "ready" is optional. The reference window never prints it, so its readyMs stays empty.
  if (ready >= 0) side.readyMs.push_back(ready);
  return true;
}

void PrintSpread(const char* name, const Spread& s, const char* unit, int decimals) {
  std::printf("  %-22s %8.*f / %8.*f / %8.*f %s\n", name, decimals, s.min, decimals, s.median, decimals,
              s.max, unit);
}

// Before timing, the reference runs once, and Tavu runs once with --exit so that it stores its
// settings. Any failed run returns false, and StartupBench then skips the other sections.
bool StartAndMemory(const std::string& dir, const Platform& platform, int rounds, Verdicts& verdicts) {
  Side tavu{"Tavu", dir + "/tavu_startup_probe", {}, {}, {}};
  Side reference{"minimal Qt window", dir + "/tavu_reference_window", {}, {}, {}};
  if (!RunSide(reference, platform, {}, verdicts, false) ||
      !RunSide(tavu, platform, {"--exit"}, verdicts, false))
    return false;
  for (int round = 0; round < rounds; ++round) {
    // Each side goes first in every other round, so that a drift in the machine's load
    // weighs on both alike.
    Side& first = round % 2 == 0 ? reference : tavu;
    Side& second = round % 2 == 0 ? tavu : reference;
    if (!RunSide(first, platform, {}, verdicts, true) || !RunSide(second, platform, {}, verdicts, true))
      return false;
  }
  const Spread t = SpreadOf(tavu.frameMs), r = SpreadOf(reference.frameMs);
  const double ratio = t.median / r.median;
  std::printf("Start-up to the end of the first frame, %s, %d interleaved rounds (min / median / max):\n",
              platform.name.c_str(), rounds);
  PrintSpread("Tavu", t, "ms", 1);
  PrintSpread("minimal Qt window", r, "ms", 1);
  std::printf("  ratio of medians %.2f (goal <= %.1f)%s\n", ratio, kStartupGoal,
              verdicts.Goal(ratio <= kStartupGoal));
  // If Tavu never printed "ready", SpreadOf gets no values and prints zeros.
  PrintSpread("Tavu, start-up work done", SpreadOf(tavu.readyMs), "ms (no goal)", 1);
  const Spread tm = SpreadOf(tavu.peakKb), rm = SpreadOf(reference.peakKb);
  const double memory = tm.median / rm.median;
  std::printf("Peak memory, %s (min / median / max):\n", platform.name.c_str());
  PrintSpread("Tavu", tm, "KB", 0);
  PrintSpread("minimal Qt window", rm, "KB", 0);
  std::printf("  ratio of medians %.2f (goal <= %.2f)%s\n", memory, kMemoryGoal,
              verdicts.Goal(memory <= kMemoryGoal));
  return true;
}

// Collects the path after each "library " line; the set drops duplicates.
std::set<std::string> Libraries(const ChildRun& run) {
  std::set<std::string> libraries;
  const std::string prefix = "library ";
  for (const std::string& line : run.lines)
    if (line.rfind(prefix, 0) == 0) libraries.insert(line.substr(prefix.size()));
  return libraries;
}

// The shared libraries a fresh start has mapped once its start-up work is done, beyond
// those of the minimal window, so that a new dependency shows here.
void ExtraLibraries(const std::string& dir, const Platform& platform) {
  // Exit statuses are not checked here. A probe that printed nothing yields an empty set.
  const ChildRun tavu = RunChild(dir + "/tavu_startup_probe", {"--libraries"}, platform.environment);
  const ChildRun reference = RunChild(dir + "/tavu_reference_window", {"--libraries"}, platform.environment);
  const std::set<std::string> minimal = Libraries(reference);
  std::vector<std::string> extra;
  for (const std::string& library : Libraries(tavu))
    if (minimal.count(library) == 0) extra.push_back(library);
  std::printf("Shared libraries of a fresh start beyond the minimal window's, %s (%zu):\n",
              platform.name.c_str(), extra.size());
  for (const std::string& library : extra) std::printf("  %s\n", library.c_str());
}

// Every tool opened first thing after a start of its own, the tools taken in turn.
void FirstToolOpenings(const std::string& dir, const Platform& platform, int rounds, Verdicts& verdicts) {
  const std::string probe = dir + "/tavu_startup_probe";
  // One list of samples per tool, at the same index as in kToolNames.
  std::array<std::vector<double>, kToolNames.size()> ms;
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t tool = 0; tool < kToolNames.size(); ++tool) {
      // Every opening runs in a fresh process, so each is that process's first opening of the
      // tool. All tools are taken in turn within a round.
      const ChildRun run = RunChild(probe, {"--tool", std::to_string(tool)}, platform.environment);
      // The "tool" value is already a duration from the click to the end of the frame, so it is
      // divided directly and not passed through MsSinceStart.
      const long long ns = run.Value("tool");
      if (run.status != 0 || ns < 0) {
        verdicts.Failure(std::string("Tavu did not open its ") + kToolNames[tool] + " window on " +
                         platform.name + " (exit status " + std::to_string(run.status) + ")");
        return;
      }
      ms[tool].push_back(static_cast<double>(ns) / 1e6);
    }
  }
  std::printf(
      "First opening of each tool, click to the end of its first frame, %s, %d starts each "
      "(min / median / max):\n",
      platform.name.c_str(), rounds);
  double slowest = 0;
  for (std::size_t tool = 0; tool < kToolNames.size(); ++tool) {
    const Spread s = SpreadOf(ms[tool]);
    PrintSpread(kToolNames[tool], s, "ms", 2);
    slowest = std::max(slowest, s.median);
  }
  std::printf("  slowest median %.2f ms (goal < %.0f ms)%s\n", slowest, kToolGoalMs,
              verdicts.Goal(slowest < kToolGoalMs));
}

// The same start for a user of long standing: 10,000 log rows, the log, all eight tools
// and four characters of 100 to 200 KB open at the last exit, all of it reopened.
void LongTimeUserStart(const std::string& dir, const Platform& platform, int rounds, Verdicts& verdicts) {
  // Both sides run with all three XDG folders pointed at one subfolder, so these settings do not
  // touch the fresh ones the other sections use. at() throws if XDG_CONFIG_HOME is not among the
  // changes.
  Platform kept = platform;
  const std::string folder = platform.environment.at("XDG_CONFIG_HOME") + "/long-time-user";
  // mkdir's result is ignored, so a folder left from an earlier run is simply reused.
  mkdir(folder.c_str(), 0700);
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
    kept.environment[name] = folder;
  Side tavu{"Tavu", dir + "/tavu_startup_probe", {}, {}, {}};
  Side reference{"minimal Qt window", dir + "/tavu_reference_window", {}, {}, {}};
  // The one unmeasured run makes the probe write the sheets, the log rows and the settings, then
  // exit through Exit. The reference gets no warm-up run here.
  if (!RunSide(tavu, kept, {"--long-time-user", folder + "/sheets"}, verdicts, false)) return;
  for (int round = 0; round < rounds; ++round) {
    Side& first = round % 2 == 0 ? reference : tavu;
    Side& second = round % 2 == 0 ? tavu : reference;
    if (!RunSide(first, kept, {}, verdicts, true) || !RunSide(second, kept, {}, verdicts, true)) return;
  }
  const Spread t = SpreadOf(tavu.frameMs), r = SpreadOf(reference.frameMs);
  const double ratio = t.median / r.median;
  std::printf(
      "Start-up of a long-time user (10,000 log rows; the log, every tool and four characters of 100-200 KB "
      "open) to the end of the first frame, %s, %d interleaved rounds (min / median / max):\n",
      platform.name.c_str(), rounds);
  PrintSpread("Tavu", t, "ms", 1);
  PrintSpread("minimal Qt window", r, "ms", 1);
  std::printf("  ratio of medians %.2f (goal <= %.1f)%s\n", ratio, kStartupGoal,
              verdicts.Goal(ratio <= kStartupGoal));
  // Memory is not compared for this start.
  PrintSpread("Tavu, start-up work done", SpreadOf(tavu.readyMs), "ms (no goal)", 1);
}

}  // namespace

// The sections run in this order, and the later three run only when StartAndMemory succeeded.
void StartupBench(const std::string& programDir, const Platform& platform, int rounds, Verdicts& verdicts) {
  if (StartAndMemory(programDir, platform, rounds, verdicts)) {
    ExtraLibraries(programDir, platform);
    FirstToolOpenings(programDir, platform, rounds, verdicts);
    LongTimeUserStart(programDir, platform, rounds, verdicts);
  }
}

}  // namespace tavu::bench
