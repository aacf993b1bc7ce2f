/*
 * Decides whether a stored window can still be dragged: for each work area, the overlap across and
 * the overlap down the caption strip are measured separately, and one area meeting both is enough.
 */
#include "core/rules/placement_rules.h"

#include <algorithm>

namespace tavu {
namespace {

// Length of the overlap of [start1, start1 + length1) and [start2, start2 + length2).
std::int64_t Overlap(std::int64_t start1, std::int64_t length1, std::int64_t start2, std::int64_t length2) {
  // Negative when the stretches lie apart, so an area beside the window never passes.
  return std::min(start1 + length1, start2 + length2) - std::max(start1, start2);
}

}  // namespace

bool CaptionStripReachable(const PlaceRect& window, std::int64_t stripHeight,
                           std::span<const PlaceRect> workAreas) {
  const std::int64_t neededWidth = std::max<std::int64_t>(1, std::min(kReachableStripWidth, window.width));
  // Rounded up and at least 1: a 23-row strip needs 12 rows on the area, and a zero strip still
  // needs 1.
  const std::int64_t neededHeight = std::max<std::int64_t>(1, (stripHeight + 1) / 2);
  return std::any_of(workAreas.begin(), workAreas.end(), [&](const PlaceRect& area) {
    return Overlap(window.left, window.width, area.left, area.width) >= neededWidth &&
           Overlap(window.top, stripHeight, area.top, area.height) >= neededHeight;
  });
}

}  // namespace tavu
