// Reading a whole file that may be hostile: a regular file only, never more than a bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tavu::characters {

enum class FileReadStatus { Read, Missing, NotRegularFile, Unreadable, TooLarge };

struct BoundedFile {
  FileReadStatus status = FileReadStatus::Unreadable;
  std::string bytes;        // the whole file when Read, else empty
  std::uintmax_t size = 0;  // the size found, for TooLarge
};

// Opens without waiting on a pipe or device, checks the opened file itself and reads at
// most maxBytes; a file that grows past the bound while read is TooLarge.
BoundedFile ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace tavu::characters
