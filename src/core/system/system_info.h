// What the About window says about the program and the machine: versions, language
// names, operating system and memory texts, built from plain values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavu {

// The executable's own version strings, compiled in by the build.
struct ProgramVersion {
  std::string fileVersion;
  std::string fileDescription;
  std::string comments;
  std::string legalCopyright;
  std::string legalTrademarks;
};
ProgramVersion ExecutableVersion();

// "Version <exe> (DLL <library> for <language>)".
std::string VersionLine(std::string_view executableVersion, std::string_view libraryVersion,
                        std::string_view languageName);

// The English name of a Windows language ID; "Unknown" for any ID outside the table.
std::string LanguageName(std::uint16_t languageId);

// What the Windows version query reports.
struct WindowsVersion {
  std::uint32_t platformId = 0;  // 1: the Windows 95 family, 2: the NT family
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t build = 0;
  std::string servicePack;  // the service-pack text, possibly empty
};
// For example "Windows NT 4.0 (Build 1381: Service Pack 6)".
std::string OSVersionText(const WindowsVersion& version);

// What uname reports on other platforms.
struct UnixVersion {
  std::string systemName;  // "Linux"
  std::string release;     // "6.1.0-18-amd64"
  std::string machine;     // "x86_64"
};
// The same form as on Windows: "Linux 6.1 (Build 0: x86_64)", the build being the
// third number of the release.
std::string OSVersionText(const UnixVersion& version);

// Total physical memory in whole kilobytes, digits grouped in threes with the given
// separator, then " KB": 64 MB gives "65,536 KB" with ",". Counts beyond 4 GB are
// kept whole.
std::string PhysicalMemoryText(std::uint64_t totalBytes, std::string_view thousandsSeparator);

// The words before the memory count: "Memory available to Windows: " on Windows, the
// running system's name in its place elsewhere.
std::string MemoryLinePrefix(std::string_view systemName);

}  // namespace tavu
