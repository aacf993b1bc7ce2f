// The logging category of the roll log's file: read and write problems are warned here.
#pragma once

#include <QLoggingCategory>

namespace tavu {

Q_DECLARE_LOGGING_CATEGORY(lcRollLog)

}  // namespace tavu
