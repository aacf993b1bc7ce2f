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
// before. The cascade starts at the toolbar's left edge just below it, or beside it on
// the right when the toolbar stands as a column (taller than wide); where that leaves
// too little room it goes above (or left of) the toolbar, and it moves as a whole until
// every window lies on the work area, so that no two slots share a place. On an area too
// small for the whole cascade each window is then moved onto it by itself: it lies
// wholly on the area if it can, and its top-left corner does in any case. A slot past
// the end gets the work area's top-left corner.
PlaceRect CascadePlace(const PlaceRect& toolbar, std::span<const PlaceSize> windows, std::size_t slot,
                       std::int64_t step, const PlaceRect& workArea);

// A window of that outer size in the middle of the work area, moved onto it where it
// would stick out; a window larger than the area keeps its top-left corner on it.
PlaceRect CentredPlace(const PlaceSize& window, const PlaceRect& workArea);

}  // namespace tavu
