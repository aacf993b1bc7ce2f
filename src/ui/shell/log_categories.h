// The logging categories of what the program reads from outside: a damaged or missing
// text library, and stored settings that are not of their kind. Each warning names what
// was found and what is used instead.
#pragma once

#include <QLoggingCategory>

namespace tavu {

Q_DECLARE_LOGGING_CATEGORY(lcTexts)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

}  // namespace tavu
