#include "core/rules/first_place_rules.h"

#include <algorithm>

namespace tavu {
namespace {

// A stretch of one axis: a start and a length.
struct Span {
  std::int64_t start = 0;
  std::int64_t length = 0;
};

// The start of a stretch of length `extent` moved from `preferred` into the area's
// stretch; the area's start wins when the stretch is the longer.
std::int64_t Fit(std::int64_t preferred, std::int64_t extent, const Span& area) {
  return std::max(area.start, std::min(preferred, area.start + area.length - extent));
}

bool Fits(std::int64_t start, std::int64_t extent, const Span& area) {
  return start >= area.start && start + extent <= area.start + area.length;
}

// Just after the toolbar (below it, or right of a column) unless only just before it
// (above, or left) is there room for the cascade.
std::int64_t BesideToolbar(const Span& bar, std::int64_t extent, const Span& area) {
  const std::int64_t after = bar.start + bar.length;
  const std::int64_t before = bar.start - extent;
  return !Fits(after, extent, area) && Fits(before, extent, area) ? before : after;
}

}  // namespace

PlaceRect CascadePlace(const PlaceRect& toolbar, std::span<const PlaceSize> windows, std::size_t slot,
                       std::int64_t step, const PlaceRect& workArea) {
  if (slot >= windows.size()) return {workArea.left, workArea.top, 0, 0};
  // The cascade as a whole: the furthest right and lowest any of its windows reaches.
  PlaceSize extent;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const auto offset = static_cast<std::int64_t>(i) * step;
    extent.width = std::max(extent.width, windows[i].width + offset);
    extent.height = std::max(extent.height, windows[i].height + offset);
  }
  const Span areaX{workArea.left, workArea.width};
  const Span areaY{workArea.top, workArea.height};
  const bool column = toolbar.height > toolbar.width;
  const Span barAlong = column ? Span{toolbar.top, toolbar.height} : Span{toolbar.left, toolbar.width};
  const Span barAcross = column ? Span{toolbar.left, toolbar.width} : Span{toolbar.top, toolbar.height};
  const Span areaAlong = column ? areaY : areaX;
  const Span areaAcross = column ? areaX : areaY;
  const std::int64_t extentAlong = column ? extent.height : extent.width;
  const std::int64_t extentAcross = column ? extent.width : extent.height;

  // Where the cascade fits beside the bar, its slots stand apart across the bar; where
  // it does not, it moves along the bar until it fits that way, and they stand apart
  // along it.
  const std::int64_t across = BesideToolbar(barAcross, extentAcross, areaAcross);
  const std::int64_t along =
      Fits(across, extentAcross, areaAcross) ? barAlong.start : Fit(barAlong.start, extentAlong, areaAlong);
  const auto offset = static_cast<std::int64_t>(slot) * step;
  const PlaceSize& window = windows[slot];
  // Each window that would stick out is then moved onto the area by itself.
  return {Fit((column ? across : along) + offset, window.width, areaX),
          Fit((column ? along : across) + offset, window.height, areaY), window.width, window.height};
}

PlaceRect CentredPlace(const PlaceSize& window, const PlaceRect& workArea) {
  const Span areaX{workArea.left, workArea.width};
  const Span areaY{workArea.top, workArea.height};
  return {Fit(workArea.left + (workArea.width - window.width) / 2, window.width, areaX),
          Fit(workArea.top + (workArea.height - window.height) / 2, window.height, areaY), window.width,
          window.height};
}

}  // namespace tavu
