// An X server of its own for the benchmark (Xvfb, no window manager), on a free display
// number, stopped when the object goes.
#pragma once

#include <sys/types.h>

#include <string>

namespace tavu::bench {

class VirtualDisplay {
 public:
  VirtualDisplay() = default;
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // Starts Xvfb and waits until it takes connections; false when it could not.
  bool Start();
  // The display's name, ":N".
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = 0;
  std::string name_;
};

}  // namespace tavu::bench
