// Where the Tavu of one settings folder keeps its lock and listens for later starts.
#pragma once

#include <QString>

namespace tavu {

struct InstancePlaces {
  QString lockFile;    // held for the whole run
  QString serverName;  // the local socket's name (a path outside Windows)
};

// Both are named from a hash of the folder's path, resolved through links, so that any
// spelling of one folder gives one name. They lie in the user's runtime folder, which
// is the user's alone and emptied at each boot (Qt makes one in the temporary folder
// when the desktop gives none), or in the settings folder when it cannot.
InstancePlaces InstancePlacesFor(const QString& settingsFolder);

}  // namespace tavu
