/*
 * Gathers the running system's name, version text and total physical memory, with one
 * implementation per platform chosen at compile time: Windows uses its version and memory-status
 * queries, other systems use uname and sysconf. Each version query fills a plain WindowsVersion or
 * UnixVersion and passes it to OSVersionText, so the wording is built in one place. A failed query
 * gives an empty struct or a zero count, never an error.
 */
#include "core/system/system_query.h"

#include "core/system/system_info.h"

#ifdef _WIN32
#include <windows.h>

#include <cstring>
#else
#include <sys/utsname.h>
#include <unistd.h>
#endif

namespace tavu {

#ifdef _WIN32

std::string RunningSystemName() { return "Windows"; }

std::string RunningOSVersionText() {
  OSVERSIONINFOA info{};
  // GetVersionExA fails unless the size field is set before the call.
  info.dwOSVersionInfoSize = sizeof(info);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (GetVersionExA(&info) == 0) return OSVersionText(WindowsVersion{});
#pragma GCC diagnostic pop
  WindowsVersion version;
  version.platformId = info.dwPlatformId;
  version.major = info.dwMajorVersion;
  version.minor = info.dwMinorVersion;
  version.build = info.dwBuildNumber;
  // strnlen keeps the copy inside the buffer even if the text has no terminator.
  version.servicePack.assign(info.szCSDVersion, strnlen(info.szCSDVersion, sizeof(info.szCSDVersion)));
  return OSVersionText(version);
}

// The 64-bit query: the old 32-bit count wraps on machines with more than 4 GB.
std::uint64_t TotalPhysicalMemory() {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof(status);
  return GlobalMemoryStatusEx(&status) != 0 ? status.ullTotalPhys : 0;
}

#else

namespace {
UnixVersion Uname() {
  struct utsname names {};
  // On failure every field is empty, which is why RunningSystemName falls back to "Unix".
  if (uname(&names) != 0) return {};
  return {names.sysname, names.release, names.machine};
}
}  // namespace

std::string RunningSystemName() {
  const std::string name = Uname().systemName;
  return name.empty() ? std::string("Unix") : name;
}

std::string RunningOSVersionText() { return OSVersionText(Uname()); }

std::uint64_t TotalPhysicalMemory() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Both values are widened before multiplying, because a narrow long could wrap: 1,048,576 pages
  // of 4096 bytes is already 4 GB.
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

#endif

}  // namespace tavu
