// The logging category of the one-Tavu-per-settings-folder rule and the quit signals.
#pragma once

#include <QLoggingCategory>

namespace tavu {

Q_DECLARE_LOGGING_CATEGORY(lcInstance)

}  // namespace tavu
