// The program's run: the start-up windows, the missing-library stop, the event loop.
#pragma once

#include <QStringList>

class QString;

namespace tavu {

// Creates the start-up windows with the text library of the chosen language (the
// English one is at libraryPath, its translations beside it) and runs the event loop
// until Exit, or until SIGTERM, SIGHUP, SIGINT or SIGQUIT, which quit as Exit does.
// Without any library it stops after the message, touching no stored setting, and
// returns 1. A run that ends with roll log rows its file could not take writes them to
// a fallback file (RollLogStore::SaveFallback) and returns kEndedWithUnsavedRows.
// One Tavu runs per settings folder: when one runs already, this run hands it `files`
// (absolute paths), which it raises its toolbar for and opens, and returns 0 at once.
// The running Tavu's own files are opened after the toolbar's first frame.
inline constexpr int kEndedWithUnsavedRows = 3;
int RunTavu(const QString& libraryPath, const QStringList& files = {});

}  // namespace tavu
