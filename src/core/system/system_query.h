// Asks the running system for its name, version and memory (the About window's facts).
#pragma once

#include <cstdint>
#include <string>

namespace tavu {

// "Windows" on Windows, the kernel's name (uname) elsewhere.
std::string RunningSystemName();
// OSVersionText of the running system.
std::string RunningOSVersionText();
// Total physical memory in bytes, 0 when the system will not say.
std::uint64_t TotalPhysicalMemory();

}  // namespace tavu
