// Work a hidden window's first show would do, done ahead: its controls polished, its
// layout sized, its button pictures drawn at its screen's pixel ratio, and one paint of
// the whole window rehearsed off screen, so that the glyphs, text and item layouts and
// style pictures its first frame needs are made and cached. What the first show then
// shows is unchanged; it only comes sooner. The platform window is left to the first
// show, so a first place given then reaches the window manager as the frame's.
#pragma once

class QWidget;

namespace tavu {

// Does nothing for a window already shown.
void PrepareFirstShow(QWidget* window);

}  // namespace tavu
