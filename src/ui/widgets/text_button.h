// A named push button with a text, for the windows Tavu adds beside the designed ones:
// it points like a link and never takes Enter for itself.
#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace tavu {

QPushButton* MakeTextButton(QWidget* parent, const char* name, const QString& caption);

}  // namespace tavu
