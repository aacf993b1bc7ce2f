// Reading a character-sheet file (JSON, format versions 2 to 5) into a Character.
// The file is treated as hostile: bounded in size and depth, and on any fatal problem
// nothing of it comes back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/characters/character.h"

namespace tavu::characters {

// Real files are 20 KB to 1 MB, most of it an embedded portrait.
inline constexpr std::size_t kMaxCharacterFileBytes = std::size_t{16} * 1024 * 1024;
// Deepest nesting of JSON objects and lists taken; real files stay far below it.
inline constexpr int kMaxJsonDepth = 200;
// Most values taken (objects, lists and the entries in them): a dense 1 MB file has some
// 70,000; a file far beyond would cost the parser seconds and hundreds of megabytes.
inline constexpr std::size_t kMaxJsonValues = 500'000;
// Longest string taken: longer ones (an embedded portrait) are read as empty, unchecked.
inline constexpr std::size_t kLongestReadString = std::size_t{16} * 1024;
inline constexpr int kOldestReadVersion = 2;
inline constexpr int kNewestKnownVersion = 5;

// Why a file gave no character.
enum class Problem {
  None,
  Missing,         // nothing at that path
  NotRegularFile,  // a folder, a device, a pipe…
  Unreadable,      // could not be opened or read through
  TooLarge,        // above kMaxCharacterFileBytes; number holds the size in bytes
  NotJson,         // does not begin as JSON does
  Damaged,         // JSON that breaks off, is malformed or nests too deep; number holds the byte
  NotCharacter,    // JSON, but not an object holding a character
  NoVersion,       // an object without a usable format version
  OldVersion,      // version 1 or the old XML form: no computed values to read
  TooManyValues,   // more than kMaxJsonValues; number holds the byte where they went past it
};

struct LoadResult {
  Problem problem = Problem::None;
  std::int64_t number = 0;             // the size, the byte or the version the problem is about
  std::string detail;                  // the JSON reader's own account of a damaged file, else empty
  std::optional<Character> character;  // present exactly when problem is None
};

// Reads the text of a file.
LoadResult ReadCharacter(std::string_view json);
// Opens, bounds and reads a file: a regular file only, read whole or not at all.
LoadResult ReadCharacterFile(const std::filesystem::path& path);

}  // namespace tavu::characters
