// Work a hidden window's first show would do, done ahead: its controls polished, its
// layout sized, its platform window made, its button pictures drawn at its screen's
// pixel ratio. What the first show then shows is unchanged; it only comes sooner. Once
// the window is placed: its place and size are then the platform window's.
#pragma once

class QWidget;

namespace tavu {

void PrepareFirstShow(QWidget* window);

}  // namespace tavu
