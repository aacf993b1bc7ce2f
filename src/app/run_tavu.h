// The program's run: the start-up windows, the missing-library stop, the event loop.
#pragma once

class QString;

namespace tavu {

// Creates the start-up windows with the text library of the chosen language (the
// English one is at libraryPath, its translations beside it) and runs the event loop
// until Exit. Without the library it stops after the message, touching no stored
// setting, and returns 1.
int RunTavu(const QString& libraryPath);

}  // namespace tavu
