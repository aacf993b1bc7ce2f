// The About window's golden die, drawn from its geometry at whatever size and pixel
// density it is shown: a cube with pips, turned by a fraction of a full spin.
#pragma once

class QPainter;
class QRectF;

namespace tavu {

// Draws the die turned by `turn` (0 to 1 for a whole spin) inside the area, leaving the
// rest of it untouched.
void PaintSpinningDie(QPainter& painter, const QRectF& area, double turn);

}  // namespace tavu
