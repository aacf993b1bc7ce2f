/*
 * Defines the texts and settings logging categories the header declares.
 */
#include "ui/shell/log_categories.h"

namespace tavu {

Q_LOGGING_CATEGORY(lcTexts, "tavu.texts")
Q_LOGGING_CATEGORY(lcSettings, "tavu.settings")

}  // namespace tavu
