// Whether a window put back at a stored place can still be reached and dragged: part of
// its caption strip must lie on a screen's work area.
#pragma once

#include <cstdint>
#include <span>

namespace tavu {

// A rectangle in screen pixels, held in 64 bits so that any stored integer can be
// added to any size without overflow.
struct PlaceRect {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// How much of the strip must show: this many pixels of its width (all of a narrower
// window) and half of its height.
inline constexpr std::int64_t kReachableStripWidth = 40;

// True when the top stripHeight rows of the window overlap one of the work areas by at
// least the reachable part.
bool CaptionStripReachable(const PlaceRect& window, std::int64_t stripHeight,
                           std::span<const PlaceRect> workAreas);

}  // namespace tavu
