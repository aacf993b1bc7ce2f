// A result as a screen reader says it: the tool, the roll and what it means, in words.
#pragma once

#include <QString>

namespace tavu {

class Session;

// "Check: 12, Success by 3"; "Roll: 14" when there is no more to say. Line breaks in the
// result become pauses.
QString ResultWords(const Session& session, const QString& caption, const QString& roll,
                    const QString& result);

}  // namespace tavu
