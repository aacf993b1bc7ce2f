// Reading a whole file that may be hostile.
#include "core/characters/bounded_file.h"

#include <algorithm>
#include <optional>
#include <system_error>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tavu::characters {

namespace {

// What is at the path before it is opened: nothing, or something other than a file.
std::optional<FileReadStatus> PathProblem(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  // not_found is checked before the error, so a missing path is Missing whatever code the lookup
  // left. Status follows symlinks, so a link to a directory or a pipe is NotRegularFile.
  if (status.type() == std::filesystem::file_type::not_found) return FileReadStatus::Missing;
  if (error) return FileReadStatus::Unreadable;
  if (status.type() != std::filesystem::file_type::regular) return FileReadStatus::NotRegularFile;
  return std::nullopt;
}

#ifdef _WIN32

BoundedFile ReadOpened(const std::filesystem::path& path, std::size_t maxBytes) {
  BoundedFile file;
  // A stream that will not open leaves the default result, Unreadable.
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return file;
  // One byte past the bound is read to tell a file that is too large. For example, maxBytes 100 on
  // a 5000-byte file reports TooLarge with size 101.
  file.bytes.resize(maxBytes + 1);
  stream.read(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
  if (stream.bad()) return {FileReadStatus::Unreadable, {}, 0};
  file.size = static_cast<std::uintmax_t>(stream.gcount());
  if (file.size > maxBytes) return {FileReadStatus::TooLarge, {}, file.size};
  file.bytes.resize(file.size);
  file.status = FileReadStatus::Read;
  return file;
}

#else

// Closes the descriptor when reading ends, however it ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

BoundedFile ReadOpened(const std::filesystem::path& path, std::size_t maxBytes) {
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; O_NOCTTY keeps a terminal from
  // becoming the controlling one.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  // ENOENT here means the path went away after the check.
  if (fd.get() < 0) return {errno == ENOENT ? FileReadStatus::Missing : FileReadStatus::Unreadable, {}, 0};
  struct stat info {};
  // The default result is Unreadable with size 0.
  if (::fstat(fd.get(), &info) != 0) return {};
  // The path may have been changed between the look and the opening.
  if (!S_ISREG(info.st_mode)) return {FileReadStatus::NotRegularFile, {}, 0};
  const auto statSize = static_cast<std::uintmax_t>(info.st_size);
  if (statSize > maxBytes) return {FileReadStatus::TooLarge, {}, statSize};
  BoundedFile file;
  // The extra byte lets the final zero-length read happen without growing. For example, statSize
  // 10 gives 11 bytes, a read of 10, then 0.
  file.bytes.resize(static_cast<std::size_t>(statSize) + 1);
  std::size_t done = 0;
  for (;;) {
    if (done == file.bytes.size()) {
      if (done > maxBytes) return {FileReadStatus::TooLarge, {}, done};
      // Growth happens only for a file that grew while read. It doubles plus 4096, capped at
      // maxBytes+1: for example, 11 becomes 4118.
      file.bytes.resize(std::min(maxBytes + 1, done * 2 + 4096));
    }
    const ssize_t got = ::read(fd.get(), file.bytes.data() + done, file.bytes.size() - done);
    // An interrupted read is retried.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {};
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  file.bytes.resize(done);
  file.size = done;
  file.status = FileReadStatus::Read;
  return file;
}

#endif

}  // namespace

BoundedFile ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // The path is looked at first, then the opened file is checked again.
  if (const auto problem = PathProblem(path)) return {*problem, {}, 0};
  return ReadOpened(path, maxBytes);
}

}  // namespace tavu::characters
