// The shared libraries a probe has mapped, printed as "library <path>" lines for the
// benchmark to compare with the minimal window's.
#pragma once

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

namespace tavu::bench {

inline std::set<std::string> MappedLibraries() {
  std::set<std::string> libraries;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const std::size_t path = line.find('/');
    if (path != std::string::npos && line.find(".so", path) != std::string::npos)
      libraries.insert(line.substr(path));
  }
  return libraries;
}

inline void PrintMappedLibraries() {
  for (const std::string& library : MappedLibraries()) std::printf("library %s\n", library.c_str());
  std::fflush(stdout);
}

}  // namespace tavu::bench
