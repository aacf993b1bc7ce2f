// The files named on Tavu's command line.
#pragma once

#include <QStringList>

namespace tavu {

// Every argument after the program's name that is not an option, made absolute against
// the current folder, so that another Tavu can open it too. Options (a leading dash)
// are ignored with a warning; after "--" every argument is a file.
QStringList FileArguments(const QStringList& arguments);

}  // namespace tavu
