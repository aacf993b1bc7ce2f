// Where a window opens when no place is stored for it: the tool windows and the roll log
// cascade from just below the toolbar, the dialogs stand in the middle of the work area.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/rules/placement_rules.h"

namespace tavu {

// A window's outer size (frame included), in screen pixels.
struct PlaceSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// The outer rectangle of window `slot` of the cascade whose windows, by slot, have the
// outer sizes `windows`. Each slot stands `step` pixels right of and below the one
// before. The cascade starts at the toolbar's left edge just below it, or at its top
// just right of it when the toolbar stands as a column (taller than wide); it goes above
// (or left of) the toolbar instead when only there it has room. Where it has room on
// neither side it moves along the toolbar until it fits that way. Each window that would
// still stick out is then moved onto the work area by itself: it lies wholly on the
// area if it can, its top-left corner does in any case, and no two slots share a place
// on an area that holds the whole cascade. A slot past the end gets the work area's
// top-left corner.
PlaceRect CascadePlace(const PlaceRect& toolbar, std::span<const PlaceSize> windows, std::size_t slot,
                       std::int64_t step, const PlaceRect& workArea);

// A window of that outer size in the middle of the work area, moved onto it where it
// would stick out; a window larger than the area keeps its top-left corner on it.
PlaceRect CentredPlace(const PlaceSize& window, const PlaceRect& workArea);

}  // namespace tavu
