// The width a closed drop-down list needs to show one of its entries whole.
#pragma once

#include <QString>

class QComboBox;

namespace tavu {

int ComboWidthShowing(const QComboBox* list, const QString& text);

}  // namespace tavu
