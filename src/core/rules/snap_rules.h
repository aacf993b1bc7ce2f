// Snapping the toolbar window to the edges of the screen's work area while it is dragged.
#pragma once

namespace tavu {

// A rectangle in screen pixels; right and bottom lie just outside it (left + width).
struct SnapRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const SnapRect&, const SnapRect&) = default;
};

// The edge or corner the window last snapped to: 0 none, 1 top, 2 top-left,
// 3 top-right, 4 bottom, 5 bottom-left, 6 bottom-right, 7 left, 8 right.
enum SnapState : int {
  kSnapNone = 0,
  kSnapTop = 1,
  kSnapTopLeft = 2,
  kSnapTopRight = 3,
  kSnapBottom = 4,
  kSnapBottomLeft = 5,
  kSnapBottomRight = 6,
  kSnapLeft = 7,
  kSnapRight = 8,
};

// What the window remembers between two moves of one or more drags.
struct SnapMemory {
  int snapState = kSnapNone;
  SnapRect lastMoveRect;
};

// Distance below which an edge pulls the window.
inline constexpr int kSnapDistance = 30;

// The rectangle the window takes for a proposed one: stuck to a near edge of the work
// area while it moves towards that edge, free otherwise. Updates the memory.
SnapRect SnapToWorkArea(const SnapRect& proposed, const SnapRect& workArea, SnapMemory& memory);

// True when the window last snapped to the top edge, the top-left corner or the left edge.
bool SnappedTopOrLeft(int snapState);

}  // namespace tavu
