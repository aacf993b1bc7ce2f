// Opening character-sheet files.
#include "character_bench.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include "core/characters/character_reader.h"
#include "spread.h"
#include "support/character_file_maker.h"
#include "verdicts.h"

namespace tavu::bench {

namespace {

constexpr double kGoalMs = 50;
constexpr std::size_t kFileBytes = 1024 * 1024;

struct Opening {
  Spread ms;
  bool read = false;  // every round gave a character
};

Opening TimeOpening(const std::string& path, int rounds) {
  std::vector<double> ms;
  Opening opening{{}, true};
  for (int round = 0; round < rounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    const characters::LoadResult result = characters::ReadCharacterFile(path);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    opening.read = opening.read && result.character.has_value();
  }
  opening.ms = SpreadOf(std::move(ms));
  return opening;
}

Opening OpenMadeFile(const std::string& scratch, const char* name, std::size_t bytes,
                     test::CharacterBulk bulk, int rounds) {
  const std::string path = scratch + "/" + name;
  const std::string text = test::MakeCharacterFile(bytes, bulk);
  std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
  const Opening opening = TimeOpening(path, rounds);
  std::remove(path.c_str());
  return opening;
}

}  // namespace

void CharacterReading(const std::string& scratch, int rounds, Verdicts& verdicts) {
  const Opening portrait =
      OpenMadeFile(scratch, "portrait.gcs", kFileBytes, test::CharacterBulk::Portrait, rounds);
  const Opening entries =
      OpenMadeFile(scratch, "entries.gcs", kFileBytes, test::CharacterBulk::Entries, rounds);
  const Opening largest = OpenMadeFile(scratch, "largest.gcs", characters::kMaxCharacterFileBytes - 1024,
                                       test::CharacterBulk::Entries, 3);
  if (!portrait.read || !entries.read || !largest.read)
    verdicts.Failure("a made character file was not read");
  std::printf(
      "Opening a 1 MB character file, read from disk to a character, %d rounds (min / median / max):\n",
      rounds);
  std::printf("  %-22s %8.2f / %8.2f / %8.2f ms\n", "portrait and entries", portrait.ms.min,
              portrait.ms.median, portrait.ms.max);
  std::printf("  %-22s %8.2f / %8.2f / %8.2f ms\n", "entries only", entries.ms.min, entries.ms.median,
              entries.ms.max);
  const double slowest = std::max(portrait.ms.median, entries.ms.median);
  std::printf("  slower median %.2f ms (goal < %.0f ms)%s\n", slowest, kGoalMs,
              verdicts.Goal(slowest < kGoalMs));
  std::printf("  the largest file read (%zu MiB of entries), median of 3: %.0f ms\n",
              characters::kMaxCharacterFileBytes >> 20, largest.ms.median);
}

}  // namespace tavu::bench
