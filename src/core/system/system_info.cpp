/*
 * Builds the text lines of a program information display. It makes the version line from the
 * executable's build-time values and the name for a numeric language id. It also gives an
 * operating system line from either a Windows version record or a Unix name and release, and the
 * physical memory as grouped kilobytes. No function keeps state, and the helpers in the unnamed
 * namespace make the build suffix that both system kinds share.
 */
#include "core/system/system_info.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tavu {

// Filled from the TAVU_ macros set at build time, in the order of ProgramVersion's members.
ProgramVersion ExecutableVersion() {
  return {TAVU_FILE_VERSION, TAVU_FILE_DESCRIPTION, TAVU_COMMENTS, TAVU_LEGAL_COPYRIGHT,
          TAVU_LEGAL_TRADEMARKS};
}

std::string VersionLine(std::string_view executableVersion, std::string_view libraryVersion,
                        std::string_view languageName) {
  // "1.2", "3.4" and "German" give "Version 1.2 (DLL 3.4 for German)".
  std::string line = "Version ";
  line.append(executableVersion).append(" (DLL ").append(libraryVersion);
  line.append(" for ").append(languageName).append(")");
  return line;
}

namespace {

struct Language {
  std::uint16_t id;
  const char* name;
};

// Searched linearly by LanguageName; an id that is not listed reads as "Unknown".
constexpr std::array<Language, 45> kLanguages = {{
    {0x0401, "Arabic"},
    {0x0402, "Bulgarian"},
    {0x0403, "Catalan"},
    {0x0404, "Traditional Chinese"},
    {0x0405, "Czech"},
    {0x0406, "Danish"},
    {0x0407, "German"},
    {0x0408, "Greek"},
    {0x0409, "U.S. English"},
    {0x040A, "Castilian Spanish"},
    {0x040B, "Finnish"},
    {0x040C, "French"},
    {0x040D, "Hebrew"},
    {0x040E, "Hungarian"},
    {0x040F, "Icelandic"},
    {0x0410, "Italian"},
    {0x0411, "Japanese"},
    {0x0412, "Korean"},
    {0x0413, "Dutch"},
    {0x0414, "Norwegian - Bokmel"},
    {0x0415, "Polish"},
    {0x0416, "Brazilian Portuguese"},
    {0x0417, "Rhaeto-Romanic"},
    {0x0418, "Romanian"},
    {0x0419, "Russian"},
    {0x041A, "Croato-Serbian (latin)"},
    {0x041B, "Slovak"},
    {0x041C, "Albanian"},
    {0x041D, "Swedish"},
    {0x041E, "Thai"},
    {0x041F, "Turkish"},
    {0x0420, "Urdu"},
    {0x0421, "Bahasa"},
    {0x0804, "Simplified Chinese"},
    {0x0807, "Swiss German"},
    {0x0809, "U.K. English"},
    {0x080A, "Mexican Spanish"},
    {0x080C, "Belgian French"},
    {0x0810, "Swiss Italian"},
    {0x0813, "Belgian Dutch"},
    {0x0814, "Norwegian - Nynorsk"},
    {0x0816, "Portuguese"},
    {0x081A, "Serbo-Croatian (cyrrilic)"},
    {0x0C0C, "Canadian French"},
    {0x100C, "Swiss French"},
}};

// The service-pack text as printed: up to its first NUL.
std::string_view CString(std::string_view text) { return text.substr(0, text.find('\0')); }

// " %d.%d (Build %d: %s)" when the extra text has two characters or more, else
// " %d.%d (Build %d)".
std::string BuildSuffix(std::uint32_t major, std::uint32_t minor, std::uint32_t build,
                        std::string_view extra) {
  // 6, 1, 0 with "x86_64" give " 6.1 (Build 0: x86_64)"; a one-character extra text is left out.
  std::string suffix = " " + std::to_string(major) + "." + std::to_string(minor);
  suffix += " (Build " + std::to_string(build);
  const std::string_view text = CString(extra);
  if (text.size() >= 2) suffix.append(": ").append(text);
  return suffix + ")";
}

std::string WindowsName(const WindowsVersion& version) {
  switch (version.platformId) {
    case 1:
      // For platform 1, version 4.10 or any major above 4 gives Windows 98, and 4.0 gives Windows
      // 95.
      return version.major > 4 || version.minor >= 10 ? "Windows 98" : "Windows 95";
    case 2:
      return version.major >= 5 ? "Windows 2000" : "Windows NT";
    default:
      return "Windows";
  }
}

// The leading numbers of a release such as "6.1.0-18-amd64", missing ones as 0.
std::array<std::uint32_t, 3> ReleaseNumbers(std::string_view release) {
  std::array<std::uint32_t, 3> numbers{};
  std::size_t at = 0;
  for (std::uint32_t& number : numbers) {
    bool any = false;
    std::uint64_t value = 0;
    // Stops at the first non-digit; each value saturates at the largest 32-bit number, so a long
    // run cannot overflow.
    while (at < release.size() && std::isdigit(static_cast<unsigned char>(release[at])) != 0) {
      value =
          std::min<std::uint64_t>(value * 10 + static_cast<std::uint64_t>(release[at] - '0'), 0xFFFFFFFFu);
      any = true;
      ++at;
    }
    // A part with no digits ends the parse and leaves it and the rest at 0, so "5.x" gives 5, 0,
    // 0.
    if (!any) break;
    number = static_cast<std::uint32_t>(value);
    // Only a dot leads on to the next number; "6.1.0-18-amd64" stops at the dash with 6, 1, 0.
    if (at >= release.size() || release[at] != '.') break;
    ++at;
  }
  return numbers;
}

std::string GroupDigits(std::uint64_t value, std::string_view separator) {
  std::string digits = std::to_string(value);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before each digit that starts a group of three counted from the right:
    // 1234567 with "," gives 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped.append(separator);
    grouped.push_back(digits[i]);
  }
  return grouped;
}

}  // namespace

std::string LanguageName(std::uint16_t languageId) {
  for (const Language& language : kLanguages) {
    if (language.id == languageId) return language.name;
  }
  return "Unknown";
}

std::string OSVersionText(const WindowsVersion& version) {
  const std::string name = WindowsName(version);
  switch (version.platformId) {
    case 1:
      // Platform 1 keeps only the low 16 bits of the build number.
      return name + BuildSuffix(version.major, version.minor, version.build & 0xFFFFu, version.servicePack);
    case 2:
      return name + BuildSuffix(version.major, version.minor, version.build, version.servicePack);
    default:
      // Other platforms show only major and minor, with no build or extra text.
      return name + " " + std::to_string(version.major) + "." + std::to_string(version.minor);
  }
}

std::string OSVersionText(const UnixVersion& version) {
  const auto [major, minor, build] = ReleaseNumbers(version.release);
  // An empty system name falls back to "Unix", and the machine text takes the place of the extra
  // text.
  const std::string name = version.systemName.empty() ? std::string("Unix") : version.systemName;
  return name + BuildSuffix(major, minor, build, version.machine);
}

std::string PhysicalMemoryText(std::uint64_t totalBytes, std::string_view thousandsSeparator) {
  // Rounds down to whole kilobytes: 1048575 bytes show as 1,023 KB.
  return GroupDigits(totalBytes / 1024, thousandsSeparator) + " KB";
}

std::string MemoryLinePrefix(std::string_view systemName) {
  // An empty name defaults to "Windows".
  const std::string_view name = systemName.empty() ? std::string_view("Windows") : systemName;
  return "Memory available to " + std::string(name) + ": ";
}

}  // namespace tavu
