// How well one colour reads on another: relative luminance and contrast ratio as the
// web's accessibility guidelines define them, and the choice of a readable partner.
#pragma once

#include "core/colour_settings.h"

namespace tavu {

// The least contrast at which text of any size counts as readable.
inline constexpr double kReadableContrast = 4.5;

// 0 for black to 1 for white.
double RelativeLuminance(ColourValue colour);
// From 1 (the same luminance) to 21 (black and white), the same either way round.
double ContrastRatio(ColourValue first, ColourValue second);
// Black or white, whichever contrasts more with the colour; either way at least 4.58:1.
ColourValue BlackOrWhiteOn(ColourValue colour);
// What a text of the colour should stand on: the surface when it reads there, otherwise
// black or white, whichever suits the text.
ColourValue ReadableBackdrop(ColourValue text, ColourValue surface);
// Whether text of the colour reads on the surface, at kReadableContrast or better.
bool ReadsOn(ColourValue text, ColourValue surface);
// The preferred text colour when it reads on the surface, otherwise black or white,
// whichever reads there.
ColourValue ReadableTextOn(ColourValue preferred, ColourValue surface);

}  // namespace tavu
