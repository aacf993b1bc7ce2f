// The large roll digits: bold 64-pixel sans-serif, centred.
#pragma once

class QLabel;

namespace tavu {

void MakeLargeDigits(QLabel* label);

}  // namespace tavu
