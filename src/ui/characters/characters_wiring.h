// Fills in the session's commands for the characters window: the main menu's entry,
// files named at start or handed on by a later start, and the window's settings (its
// place and size, and the files open at exit, reopened after the toolbar's first frame).
#pragma once

namespace tavu {

class Session;
class TCharactersForm;

void InstallCharactersWindow(Session& session, TCharactersForm* window);

}  // namespace tavu
