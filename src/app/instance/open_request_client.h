// A later start's end of the hand-over: sends its files to the running Tavu and waits
// for the answer that they arrived.
#pragma once

#include <QStringList>
#include <chrono>

namespace tavu {

// True once the Tavu listening under the name has answered. It may still be starting:
// it is asked again until `patience` runs out. Paths that no request may carry are
// left out with a warning.
bool SendOpenRequest(const QString& serverName, const QStringList& paths, std::chrono::milliseconds patience);

}  // namespace tavu
