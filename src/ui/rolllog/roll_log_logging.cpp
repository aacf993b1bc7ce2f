/*
 * Defines the roll log's logging category, named tavu.rolllog.
 */
#include "ui/rolllog/roll_log_logging.h"

namespace tavu {

Q_LOGGING_CATEGORY(lcRollLog, "tavu.rolllog")

}  // namespace tavu
