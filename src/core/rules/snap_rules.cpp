/*
 * Pulls a dragged window flush against the work area's edges. The near edges are found first, then
 * the first case in kSnapCases whose edges are all near is taken, and it only pulls if the drag
 * moves that way. SnapMemory carries the last placed rectangle and the snap state from one call to
 * the next, so it must be handed back on every move of a drag.
 */
#include "core/rules/snap_rules.h"

#include <array>

namespace tavu {
namespace {

// Bit flags, so a case's edge set is tested as a subset of the near edges.
enum Edge : unsigned { kTop = 1, kBottom = 2, kLeft = 4, kRight = 8 };

// Which way the window must be moving for a case to pull it.
enum class Movement { Up, Down, Left, Right };

struct SnapCase {
  unsigned edges;  // every one of these edges must be near
  Movement movement;
  int state;
};

// In the order the cases are tried; corners test only the vertical movement.
constexpr std::array<SnapCase, 8> kSnapCases = {{
    {kTop | kLeft, Movement::Up, kSnapTopLeft},
    {kTop | kRight, Movement::Up, kSnapTopRight},
    {kBottom | kLeft, Movement::Down, kSnapBottomLeft},
    {kBottom | kRight, Movement::Down, kSnapBottomRight},
    {kTop, Movement::Up, kSnapTop},
    {kBottom, Movement::Down, kSnapBottom},
    {kLeft, Movement::Left, kSnapLeft},
    {kRight, Movement::Right, kSnapRight},
}};

unsigned NearEdges(const SnapRect& r, const SnapRect& area) {
  unsigned near = 0;
  // A negative gap also counts as near, so a window dragged past an edge is pulled back.
  if (r.top - area.top < kSnapDistance) near |= kTop;
  if (area.bottom - r.bottom < kSnapDistance) near |= kBottom;
  if (r.left - area.left < kSnapDistance) near |= kLeft;
  if (area.right - r.right < kSnapDistance) near |= kRight;
  return near;
}

bool Moving(Movement movement, const SnapRect& previous, const SnapRect& r) {
  switch (movement) {
    case Movement::Up:
      return previous.top > r.top;
    case Movement::Down:
      return previous.bottom < r.bottom;
    case Movement::Left:
      return previous.left > r.left;
    case Movement::Right:
      return previous.right < r.right;
  }
  return false;
}

// Keeps the size and moves only the origin: height 100 against an area bottom of 700 gives top
// 600.
SnapRect Stick(SnapRect r, unsigned edges, const SnapRect& area) {
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  if (edges & kTop) r.top = area.top;
  if (edges & kBottom) r.top = area.bottom - height;
  if (edges & kLeft) r.left = area.left;
  if (edges & kRight) r.left = area.right - width;
  r.right = r.left + width;
  r.bottom = r.top + height;
  return r;
}

}  // namespace

SnapRect SnapToWorkArea(const SnapRect& proposed, const SnapRect& workArea, SnapMemory& memory) {
  SnapRect result = proposed;
  const unsigned near = NearEdges(proposed, workArea);
  int state = kSnapNone;
  for (const SnapCase& snapCase : kSnapCases) {
    // Only the first matching case counts; when the drag is not moving its way, the proposed
    // rectangle stands and the earlier snap state is kept.
    if ((near & snapCase.edges) != snapCase.edges) continue;
    state = memory.snapState;
    if (Moving(snapCase.movement, memory.lastMoveRect, proposed)) {
      result = Stick(proposed, snapCase.edges, workArea);
      state = snapCase.state;
    }
    break;
  }
  memory.snapState = state;
  // The placed rectangle is kept, not the proposed one, so the next move's direction is judged
  // from where the window was actually put.
  memory.lastMoveRect = result;
  return result;
}

bool SnappedTopOrLeft(int snapState) {
  return snapState == kSnapTop || snapState == kSnapTopLeft || snapState == kSnapLeft;
}

}  // namespace tavu
