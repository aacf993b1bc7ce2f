// Fills in the session's commands for the characters window: the main menu's entry,
// files named at start or handed on by a later start, and the window's settings (its
// place and size, and the files open at exit, reopened after the toolbar's first frame).
// The window is made on its first use, or at once when an earlier run left it a place
// or files, so that a start that never opens it never builds it.
#pragma once

#include <functional>

namespace tavu {

class Session;
class TCharactersForm;

// The characters window: made by the first call with `make`, the same one after; with
// `make` false, nullptr while it is not made.
using CharactersWindow = std::function<TCharactersForm*(bool make)>;

void InstallCharactersWindow(Session& session, CharactersWindow window);

}  // namespace tavu
