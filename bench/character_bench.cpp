// Opening character-sheet files.
#include "character_bench.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <vector>

#include "core/characters/character_reader.h"
#include "spread.h"
#include "support/character_file_maker.h"
#include "verdicts.h"

namespace tavu::bench {

namespace {

// Goal in milliseconds for the slower of the two 1 MB medians of processor time. The test is `<`,
// so a median of exactly 50 ms misses it.
constexpr double kGoalMs = 50;
// 1 MiB, or 1,048,576 bytes: the size of the portrait and entries files.
constexpr std::size_t kFileBytes = 1024 * 1024;

// The result of reading one file a number of times: the spread of processor time, only the median
// of wall time, and whether every round produced a character.
struct Opening {
  Spread cpuMs;       // the process's processor time: the opening's own cost, whatever else runs
  double wallMs = 0;  // median wall clock
  bool read = true;   // every round gave a character
};

// Milliseconds of processor time used by the whole process. For example, tv_sec 2 and tv_nsec
// 500,000,000 give 2500 ms.
double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Reads the file afresh in each round. The wall clock is started before the processor clock and
// read after it, so it encloses that span. `read` is ANDed across rounds, so one round without a
// character leaves it false.
Opening TimeOpening(const std::string& path, int rounds) {
  std::vector<double> cpuMs, wallMs;
  Opening opening;
  for (int round = 0; round < rounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuMs();
    const characters::LoadResult result = characters::ReadCharacterFile(path);
    cpuMs.push_back(ProcessCpuMs() - cpuStart);
    wallMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    opening.read = opening.read && result.character.has_value();
  }
  // SpreadOf sorts its own copy, so the samples are moved in rather than copied.
  opening.cpuMs = SpreadOf(std::move(cpuMs));
  opening.wallMs = SpreadOf(std::move(wallMs)).median;
  return opening;
}

// A file of the largest size allowed made of empty lists only: refused by its count of values.
Opening OpenCrowdedFile(const std::string& scratch, int rounds) {
  const std::string path = scratch + "/crowded.gcs";
  // Each pass adds 4 bytes and the loop stops once 8 more would reach the limit. The closing
  // "[]]}" adds 4, so the file always stays below kMaxCharacterFileBytes: it is too crowded, not
  // too big.
  std::string text = R"({"version": 5, "skills": [)";
  while (text.size() + 8 < characters::kMaxCharacterFileBytes) text += "[], ";
  text += "[]]}";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before TimeOpening reads it.
  std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
  Opening opening = TimeOpening(path, rounds);
  // After this inversion, `read` is true only when no round produced a character. CharacterReading
  // then flags any crowded round that was accepted.
  opening.read = !opening.read;  // every round must have refused it
  // The scratch file is removed after timing so it does not stay in the scratch folder.
  std::remove(path.c_str());
  return opening;
}

// The same write, time and remove cycle, for a file that MakeCharacterFile generates at the given
// size with the given kind of bulk.
Opening OpenMadeFile(const std::string& scratch, const char* name, std::size_t bytes,
                     test::CharacterBulk bulk, int rounds) {
  const std::string path = scratch + "/" + name;
  const std::string text = test::MakeCharacterFile(bytes, bulk);
  std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
  const Opening opening = TimeOpening(path, rounds);
  std::remove(path.c_str());
  return opening;
}

// Prints processor time as min / median / max, then the wall median, with the name padded to 22
// columns.
void PrintOpening(const char* name, const Opening& opening) {
  std::printf("  %-22s %8.2f / %8.2f / %8.2f ms (wall clock median %.2f ms)\n", name, opening.cpuMs.min,
              opening.cpuMs.median, opening.cpuMs.max, opening.wallMs);
}

}  // namespace

// The two 1 MB files take `rounds` rounds. The largest file, 64 KiB under the limit and so
// expected to read, and the crowded file take 3 rounds each. Only the 1 MB pair is judged against
// kGoalMs; the other two are printed without a goal.
void CharacterReading(const std::string& scratch, int rounds, Verdicts& verdicts) {
  using test::CharacterBulk;
  const Opening portrait = OpenMadeFile(scratch, "portrait.gcs", kFileBytes, CharacterBulk::Portrait, rounds);
  const Opening entries = OpenMadeFile(scratch, "entries.gcs", kFileBytes, CharacterBulk::Entries, rounds);
  const Opening largest = OpenMadeFile(scratch, "largest.gcs", characters::kMaxCharacterFileBytes - 64 * 1024,
                                       CharacterBulk::Portrait, 3);
  const Opening crowded = OpenCrowdedFile(scratch, 3);
  if (!crowded.read) verdicts.Failure("a file of too many values was read");
  if (!portrait.read || !entries.read || !largest.read)
    verdicts.Failure("a made character file was not read");
  std::printf(
      "Opening a 1 MB character file from disk to a character, %d rounds, processor time "
      "(min / median / max):\n",
      rounds);
  PrintOpening("portrait and entries", portrait);
  PrintOpening("entries only", entries);
  // Judged on processor time: on a machine shared with other work the wall clock also
  // counts the waits for a processor.
  const double slower = std::max(portrait.cpuMs.median, entries.cpuMs.median);
  // verdicts.Goal returns text that is appended through the trailing %s.
  std::printf("  slower median %.2f ms (goal < %.0f ms)%s\n", slower, kGoalMs,
              verdicts.Goal(slower < kGoalMs));
  // Shifting right by 20 turns bytes into whole MiB, dropping any remainder.
  std::printf(
      "  the largest file read (%zu MiB, most of it a portrait), median of 3: %.1f ms of processor time\n",
      characters::kMaxCharacterFileBytes >> 20, largest.cpuMs.median);
  std::printf("  %zu MiB of empty lists refused, median of 3: %.1f ms of processor time\n",
              characters::kMaxCharacterFileBytes >> 20, crowded.cpuMs.median);
}

}  // namespace tavu::bench
