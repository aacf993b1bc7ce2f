// Rolling a dice list line for a window: a line that cannot be read is reported in a
// message box and rolls 0.
#pragma once

class QString;
class QWidget;

namespace tavu {

class Session;

int RollExpression(Session& session, const QString& line, QWidget* parent = nullptr);

}  // namespace tavu
