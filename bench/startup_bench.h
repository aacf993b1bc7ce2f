// Start-up to the end of the first frame and peak memory, Tavu against the smallest Qt
// window, the first opening of each tool, and the start of a long-time user, on one
// platform.
#pragma once

#include <string>

#include "child_process.h"

namespace tavu::bench {

class Verdicts;

struct Platform {
  std::string name;                // as printed: "offscreen", "xcb (Xvfb)"
  EnvironmentChanges environment;  // the platform, its display and a fresh settings folder
};

// Each side runs once unmeasured (Tavu then stores its settings, so that every measured
// start reads a full settings file, as a user's does), then `rounds` times in turn.
void StartupBench(const std::string& programDir, const Platform& platform, int rounds, Verdicts& verdicts);

}  // namespace tavu::bench
