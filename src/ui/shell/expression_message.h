// Rolling a dice list line for a window: a line that cannot be read is reported in a
// message box and rolls 0.
#pragma once

#include "core/engine/dice_expression.h"

class QString;
class QWidget;

namespace tavu {

class Session;

// The total, and whether the line rolled at all: a refused line (malformed, too many
// dice, or not starting with dice) totals 0.
ExpressionRoll RollExpression(Session& session, const QString& line, QWidget* parent = nullptr);

}  // namespace tavu
