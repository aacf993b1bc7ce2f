/*
 * Measures how well one colour reads on another and picks black or white when a chosen colour
 * falls short. Luminance feeds the contrast ratio, the ratio feeds ReadsOn and BlackOrWhiteOn, and
 * the two readable-choice functions combine these: a colour that passes against the other is kept,
 * otherwise black or white is chosen against the other colour.
 */
#include "core/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace tavu {
namespace {

constexpr ColourValue kBlack = 0x000000;
constexpr ColourValue kWhite = 0xFFFFFF;

// One 0-255 channel of sRGB as linear light.
double LinearChannel(ColourValue channel) {
  const double value = static_cast<double>(channel & 0xFF) / 255.0;
  // Values up to 0.04045 lie on the straight part of the sRGB curve; above it the power curve
  // applies.
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(ColourValue colour) {
  // Red is the low byte, so shifts of 8 and 16 reach green and blue.
  return 0.2126 * LinearChannel(colour) + 0.7152 * LinearChannel(colour >> 8) +
         0.0722 * LinearChannel(colour >> 16);
}

double ContrastRatio(ColourValue first, ColourValue second) {
  const double a = RelativeLuminance(first);
  const double b = RelativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ColourValue BlackOrWhiteOn(ColourValue colour) {
  // On a tie black is chosen.
  return ContrastRatio(colour, kBlack) >= ContrastRatio(colour, kWhite) ? kBlack : kWhite;
}

ColourValue ReadableBackdrop(ColourValue text, ColourValue surface) {
  return ReadsOn(text, surface) ? surface : BlackOrWhiteOn(text);
}

bool ReadsOn(ColourValue text, ColourValue surface) {
  return ContrastRatio(text, surface) >= kReadableContrast;
}

ColourValue ReadableTextOn(ColourValue preferred, ColourValue surface) {
  return ReadsOn(preferred, surface) ? preferred : BlackOrWhiteOn(surface);
}

}  // namespace tavu
