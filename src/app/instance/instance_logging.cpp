/*
 * Defines the tavu.instance category that the instance code's warnings use.
 */
#include "app/instance/instance_logging.h"

namespace tavu {

Q_LOGGING_CATEGORY(lcInstance, "tavu.instance")

}  // namespace tavu
