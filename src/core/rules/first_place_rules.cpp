#include "core/rules/first_place_rules.h"

#include <algorithm>

namespace tavu {
namespace {

// The start of a span of length `extent` moved from `preferred` into the area's span;
// the area's start wins when the span is the longer.
std::int64_t Fit(std::int64_t preferred, std::int64_t extent, std::int64_t areaStart,
                 std::int64_t areaLength) {
  return std::max(areaStart, std::min(preferred, areaStart + areaLength - extent));
}

bool Fits(std::int64_t start, std::int64_t extent, std::int64_t areaStart, std::int64_t areaLength) {
  return start >= areaStart && start + extent <= areaStart + areaLength;
}

// Just after the toolbar (below or right of it) if the span fits there, else just
// before it (above or left), else as near after it as the area allows.
std::int64_t BesideToolbar(std::int64_t barStart, std::int64_t barLength, std::int64_t extent,
                           std::int64_t areaStart, std::int64_t areaLength) {
  const std::int64_t after = barStart + barLength;
  if (Fits(after, extent, areaStart, areaLength)) return after;
  const std::int64_t before = barStart - extent;
  if (Fits(before, extent, areaStart, areaLength)) return before;
  return Fit(after, extent, areaStart, areaLength);
}

}  // namespace

PlaceRect CascadePlace(const PlaceRect& toolbar, std::span<const PlaceSize> windows, std::size_t slot,
                       std::int64_t step, const PlaceRect& workArea) {
  if (slot >= windows.size()) return {workArea.left, workArea.top, 0, 0};
  // The cascade as a whole: the furthest right and lowest any of its windows reaches.
  std::int64_t extentX = 0;
  std::int64_t extentY = 0;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const auto offset = static_cast<std::int64_t>(i) * step;
    extentX = std::max(extentX, windows[i].width + offset);
    extentY = std::max(extentY, windows[i].height + offset);
  }
  const bool column = toolbar.height > toolbar.width;
  const std::int64_t left =
      column ? BesideToolbar(toolbar.left, toolbar.width, extentX, workArea.left, workArea.width)
             : Fit(toolbar.left, extentX, workArea.left, workArea.width);
  const std::int64_t top =
      column ? Fit(toolbar.top, extentY, workArea.top, workArea.height)
             : BesideToolbar(toolbar.top, toolbar.height, extentY, workArea.top, workArea.height);
  // Only a cascade too large for the area needs this: each window is then pulled onto it.
  const auto offset = static_cast<std::int64_t>(slot) * step;
  const PlaceSize& window = windows[slot];
  return {Fit(left + offset, window.width, workArea.left, workArea.width),
          Fit(top + offset, window.height, workArea.top, workArea.height), window.width, window.height};
}

PlaceRect CentredPlace(const PlaceSize& window, const PlaceRect& workArea) {
  const std::int64_t left = workArea.left + (workArea.width - window.width) / 2;
  const std::int64_t top = workArea.top + (workArea.height - window.height) / 2;
  return {Fit(left, window.width, workArea.left, workArea.width),
          Fit(top, window.height, workArea.top, workArea.height), window.width, window.height};
}

}  // namespace tavu
